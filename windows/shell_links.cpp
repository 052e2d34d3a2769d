// ShellExecuteW hands the address to whatever browser the machine opens web addresses with.
#include "windows/shell_links.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "windows/com_apartment.h"
#include "windows/system_library.h"
#include "windows/wide_text.h"

void ShellUrlOpener::open(const std::string& url) {
  // The shell may hand the address to COM objects of its own.
  useComApartment();
  // A machine without a browser is no error for the game.
  // The shell is loaded with the first link, not with the program.
  using ShellExecuteFn = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
  static const auto shellExecute = systemFunction<ShellExecuteFn>(L"shell32.dll", "ShellExecuteW");
  if (shellExecute != nullptr)
    shellExecute(nullptr, L"open", widen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
