// UTF-8 to UTF-16 and back through Windows' own converter.
#include "windows/wide_text.h"

#include <windows.h>

// Each conversion calls Windows twice, first without a buffer to learn the length, then to fill a
// string of that length. Empty text returns early, because the calls fail on a length of zero.
std::wstring widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  std::wstring text(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), static_cast<int>(text.size()));
  return text;
}

std::string narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  std::string text(WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, text.data(), static_cast<int>(text.size()), nullptr,
                      nullptr);
  return text;
}

std::wstring widenLines(std::string_view utf8) {
  std::wstring lines;
  for (const wchar_t c : widen(utf8)) {
    // The CR goes in just before its LF: "a\nb" becomes "a\r\nb".
    if (c == L'\n') lines += L'\r';
    lines += c;
  }
  return lines;
}
