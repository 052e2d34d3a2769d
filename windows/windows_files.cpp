// Files found by Windows itself: a name's case does not matter to it.
#include "windows/windows_files.h"

#include <windows.h>

#include <algorithm>

#include "windows/wide_text.h"

// Tells whether a path names a file, and reads at most a given number of bytes from a file's
// start. readText asks find first, so a folder or an absent path gives no text before anything is
// opened.
FileAnswer WindowsFiles::find(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(widen(path).c_str());
  const bool file = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  return file ? FileAnswer::Present : FileAnswer::Absent;
}

std::optional<std::string> WindowsFiles::readText(const std::string& path, std::size_t most) {
  if (find(path) != FileAnswer::Present) return std::nullopt;
  const HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string text(most, '\0');
  std::size_t got = 0;
  DWORD read = 0;
  bool failed = false;
  while (got < most) {
    // Pieces of 1 MB at most: for 3,000,000 bytes it asks for 1,048,576 twice, then 902,848.
    const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(most - got, 1 << 20));
    if (!ReadFile(file, text.data() + got, ask, &read, nullptr)) {
      failed = true;
      break;
    }
    // Success with no bytes is the end of the file.
    if (read == 0) break;
    got += read;
  }
  CloseHandle(file);
  if (failed) return std::nullopt;
  text.resize(got);
  return text;
}
