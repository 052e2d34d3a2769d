// The game's file names as paths of this system.
#include "platform/paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

std::string localPath(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool isRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}
