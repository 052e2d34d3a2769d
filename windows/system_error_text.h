// What Windows says about an error number, and the game's file errors built from it.
#pragma once

#include <string>

// Windows' own words for a GetLastError() number, without the closing line break.
std::string systemErrorText(unsigned long error);
