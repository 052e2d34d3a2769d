// CreateFileW and ReadFile, a few MiB at a time.
#include "windows/read_only_file.h"

#include <algorithm>

#include "windows/wide_text.h"

ReadOnlyFile::ReadOnlyFile(const std::string& path)
    : handle_(CreateFileW(widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {}

ReadOnlyFile::~ReadOnlyFile() {
  if (opened()) CloseHandle(handle_);
}

std::int64_t ReadOnlyFile::size() const {
  LARGE_INTEGER size{};
  return GetFileSizeEx(handle_, &size) ? size.QuadPart : -1;
}

bool ReadOnlyFile::readStart(std::uint64_t count, std::vector<unsigned char>& bytes) const {
  LARGE_INTEGER start{};
  // Each call goes back to the start, so an earlier read does not shift what this one returns.
  if (!SetFilePointerEx(handle_, start, nullptr, FILE_BEGIN)) return false;
  bytes.resize(static_cast<std::size_t>(count));
  std::size_t have = 0;
  while (have < bytes.size()) {
    DWORD got = 0;
    // At most 16 MiB a call, which keeps the count within a DWORD: 40 MiB is asked for as 16, 16
    // and 8.
    const auto ask = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - have, std::size_t{1} << 24));
    if (!ReadFile(handle_, bytes.data() + have, ask, &got, nullptr)) return false;
    // A read that succeeds with no bytes is the end of the file, not an error.
    if (got == 0) break;
    have += got;
  }
  bytes.resize(have);
  return true;
}
