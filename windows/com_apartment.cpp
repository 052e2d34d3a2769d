// The game thread's COM apartment, joined at first use and left at exit, through ole32 loaded then.
#include "windows/com_apartment.h"

// After windows.h, which it needs.
#include <objbase.h>

#include "windows/system_library.h"

namespace {

template <class Function>
Function ole32(const char* name) {
  return systemFunction<Function>(L"ole32.dll", name);
}

}  // namespace

void useComApartment() {
  static const struct Apartment {
    Apartment() {
      static const auto initialize = ole32<decltype(&CoInitializeEx)>("CoInitializeEx");
      if (initialize != nullptr) initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    }
    ~Apartment() {
      static const auto uninitialize = ole32<decltype(&CoUninitialize)>("CoUninitialize");
      if (uninitialize != nullptr) uninitialize();
    }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
  } apartment;
}

HRESULT createComObject(REFCLSID type, REFIID wanted, void** object) {
  useComApartment();
  static const auto create = ole32<decltype(&CoCreateInstance)>("CoCreateInstance");
  if (create == nullptr) return REGDB_E_CLASSNOTREG;
  return create(type, nullptr, CLSCTX_INPROC_SERVER, wanted, object);
}
