// The game's file names as paths of this system: "\" separators become "/", and a name matches
// its file whatever the letter case, as on the machines Bin folders are copied from.
#pragma once

#include <string>
#include <string_view>

// The path of the file the game means by name. "\" separators become "/"; when no file has the
// exact name, each part of the path is matched without regard to ASCII letter case, taking the
// first in sorted order where several differ only in case. Returns the exact name when nothing
// matches; never throws but for memory.
std::string localPath(std::string_view name);

// True for an existing regular file (a folder or a missing path is not); never throws.
bool isRegularFile(const std::string& path);
