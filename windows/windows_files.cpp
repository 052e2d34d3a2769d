// Files found by Windows itself: a name's case does not matter to it.
#include "windows/windows_files.h"

#include <windows.h>

#include <algorithm>

#include "windows/wide_text.h"

std::string WindowsFiles::locate(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool WindowsFiles::isFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
