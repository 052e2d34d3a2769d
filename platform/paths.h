// The game's file names as paths of this system: "\" separators become "/".
#pragma once

#include <string>
#include <string_view>

// The game writes some of its fixed names with "\"; the files lie where "/" leads.
std::string localPath(std::string_view name);

// True for an existing regular file (a folder or a missing path is not); never throws.
bool isRegularFile(const std::string& path);
