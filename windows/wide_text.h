// The core's UTF-8 texts as the UTF-16 of Windows' wide calls, and back.
#pragma once

#include <string>
#include <string_view>

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);
// UTF-8 lines apart by '\n' as Windows writes them, apart by CR LF.
std::wstring widenLines(std::string_view utf8);
