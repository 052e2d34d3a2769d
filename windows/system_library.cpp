// Windows' own DLLs loaded from the system folder by full path, never from the program's folder.
#include "windows/system_library.h"

#include <string>

FARPROC systemProcedure(const wchar_t* dll, const char* name) {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring(folder, length) + L"\\" + dll;
  HMODULE module = GetModuleHandleW(path.c_str());
  if (module == nullptr) module = LoadLibraryW(path.c_str());
  return module != nullptr ? GetProcAddress(module, name) : nullptr;
}
