// The game's files in the folder it is started from: "\\" separators become "/", and a name matches
// its file whatever the letter case, as on the machines Bin folders are copied from.
#pragma once

#include <string>
#include <string_view>

#include "core/services.h"

class DiskFiles : public FileStore {
 public:
  // When no file has the exact name, each part of the path is matched without regard to ASCII
  // letter case, taking the first in sorted order where several differ only in case. Gives the
  // name as written ("/" separators) when nothing matches.
  std::string locate(std::string_view name) override;
  // An existing regular file; a folder or a missing path is not one.
  FileAnswer find(const std::string& path) override;
  std::optional<std::string> readText(const std::string& path, std::size_t most) override;
};
