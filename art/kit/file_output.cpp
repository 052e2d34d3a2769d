// Writes generated files, failing loudly: any error throws std::runtime_error naming the file.
#include "art/kit/file_output.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

// Files are written whole, replacing earlier content, and the text overload passes its bytes to
// the binary one. failure builds its message from errno, so it must run before another call
// changes that.
static std::runtime_error failure(const std::string& what, const std::filesystem::path& path) {
  return std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

void writeFile(const std::filesystem::path& path, std::span<const unsigned char> bytes) {
  // Cleared so that the message cannot report an older, unrelated error.
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    throw failure("cannot create", path);
  }
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a late write error shows up only in the test after it.
  out.close();
  if (!out) {
    throw failure("cannot write", path);
  }
}

void writeFile(const std::filesystem::path& path, std::string_view text) {
  writeFile(path, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

void makeFolder(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error || !std::filesystem::is_directory(path)) {
    throw std::runtime_error("cannot create folder " + path.string() + ": " +
                             (error ? error.message() : std::string("a file is in the way")));
  }
}
