// A file store double: the files a test lists are there, by their names with "/" separators.
#pragma once

#include <map>
#include <set>
#include <string>

#include "core/services.h"

class ListedFiles : public FileStore {
 public:
  std::set<std::string> present;
  std::map<std::string, std::string> texts;  // present with these contents

  std::set<std::string> coming;  // still on their way
  FileAnswer find(const std::string& path) override {
    if (coming.count(path) != 0) return FileAnswer::Coming;
    return present.count(path) != 0 || texts.count(path) != 0 ? FileAnswer::Present : FileAnswer::Absent;
  }
  std::optional<std::string> readText(const std::string& path, std::size_t most) override {
    const auto text = texts.find(path);
    if (text == texts.end()) return std::nullopt;
    return text->second.substr(0, most);
  }
};
