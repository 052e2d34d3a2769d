// A file opened for reading through Windows' own calls; each failure leaves GetLastError() set.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool opened() const { return handle_ != INVALID_HANDLE_VALUE; }
  // The size in bytes, or -1.
  std::int64_t size() const;
  // Up to `count` bytes from the start, fewer where the file ends; false on a read error.
  bool readStart(std::uint64_t count, std::vector<unsigned char>& bytes) const;

 private:
  HANDLE handle_;
};
