// The game's files on disk, found whatever their letter case.
#include "desktop/services/disk_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The game's names are ASCII, so ASCII letters are all that need folding.
char foldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return foldCase(x) == foldCase(y); });
}

bool present(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// The entry of folder named part without regard to case: the first in sorted order, if any.
std::optional<std::string> entryIgnoringCase(const fs::path& folder, const std::string& part) {
  std::optional<std::string> found;
  std::error_code error;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end; !error && it != end;
       it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (sameIgnoringCase(entry, part) && (!found || entry < *found)) found = std::move(entry);
  }
  return found;
}

}  // namespace

std::string DiskFiles::locate(std::string_view name) {
  const std::string path = FileStore::locate(name);
  if (present(path)) return path;

  fs::path matched;
  for (const fs::path& part : fs::path(path)) {
    if (present(matched / part) || part == "." || part == "..") {
      matched /= part;  // also the root of an absolute name
    } else if (std::optional<std::string> entry = entryIgnoringCase(matched, part.string())) {
      matched /= *entry;
    } else {
      return path;
    }
  }
  return matched.string();
}

FileAnswer DiskFiles::find(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) ? FileAnswer::Present : FileAnswer::Absent;
}

std::optional<std::string> DiskFiles::readText(const std::string& path, std::size_t most) {
  if (find(path) != FileAnswer::Present) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::string text(most, '\0');
  file.read(text.data(), static_cast<std::streamsize>(most));
  if (file.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(file.gcount()));
  return text;
}
