// The game thread's COM apartment, joined at first use and left at exit.
#include "windows/com_apartment.h"

#include <windows.h>
// After windows.h, which it needs.
#include <objbase.h>

void useComApartment() {
  static const struct Apartment {
    Apartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE); }
    ~Apartment() { CoUninitialize(); }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
  } apartment;
}
