// A file store double: the files a test lists are there, by their names with "/" separators.
#pragma once

#include <algorithm>
#include <set>
#include <string>

#include "core/services.h"

class ListedFiles : public FileStore {
 public:
  std::set<std::string> present;

  std::string locate(std::string_view name) override {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
  }
  bool isFile(const std::string& path) override { return present.count(path) != 0; }
};
