// ShellExecuteW hands the address to whatever browser the machine opens web addresses with.
#include "windows/shell_links.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "windows/wide_text.h"

void ShellUrlOpener::open(const std::string& url) {
  // A machine without a browser is no error for the game.
  ShellExecuteW(nullptr, L"open", widen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
