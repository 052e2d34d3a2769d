// Lists, reads, appends to and erases the record files in the data folder; a failure to write
// says what the system said, and which file.
#include "desktop/services/disk_records.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Works on record files in folder_, where settings.txt also says whether progress is kept. Reading
// and listing treat trouble as absence, giving none or a shorter list, while append and erase
// throw a RecordError built here from the path and the reason.
RecordError failure(const std::filesystem::path& path, const std::string& why) {
  return RecordError(path.string() + ": " + why);
}

}  // namespace

std::filesystem::path DiskRecords::dataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored like an unset one: with HOME at /home/u the folder is then
  // /home/u/.local/share/kelmora.
  if (data != nullptr && std::filesystem::path(data).is_absolute())
    return std::filesystem::path(data) / "kelmora";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "kelmora";
}

// Needs one line that is exactly progress=keep; a missing file or an extra space means no.
bool DiskRecords::keptOnThisDevice() const {
  std::ifstream settings(folder_ / "settings.txt");
  std::string line;
  while (std::getline(settings, line)) {
    // CRLF line ends leave a carriage return that would spoil the match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "progress=keep") return true;
  }
  return false;
}

std::vector<std::string> DiskRecords::list() {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
  return names;
}

std::optional<std::string> DiskRecords::read(const std::string& name) {
  std::ifstream file(folder_ / name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  // An empty file sets the fail bit on text, not the bad bit on file, so it reads as an empty
  // string rather than none.
  if (file.bad()) return std::nullopt;
  return text.str();
}

void DiskRecords::append(const std::string& name, std::string_view text) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) throw failure(folder_, error.message());
  const std::filesystem::path path = folder_ / name;
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) throw failure(path, std::strerror(errno));
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Saved now because fclose may change errno before the message is made.
  const int writeError = errno;
  // A full disk often says so only when the file is closed.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) throw failure(path, std::strerror(written ? errno : writeError));
}

void DiskRecords::erase(const std::string& name) {
  std::error_code error;
  // Removing a file that is not there sets no error, so erasing twice is no failure.
  std::filesystem::remove(folder_ / name, error);
  if (error) throw failure(folder_ / name, error.message());
}
