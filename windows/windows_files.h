// The game's files in the folder it is started from, on Windows: its file system already finds a
// name whatever the letter case, and takes "/" as a separator as it takes "\".
#pragma once

#include <string>
#include <string_view>

#include "core/services.h"

class WindowsFiles : public FileStore {
 public:
  // An existing file that is not a folder.
  FileAnswer find(const std::string& path) override;
  std::optional<std::string> readText(const std::string& path, std::size_t most) override;
};
