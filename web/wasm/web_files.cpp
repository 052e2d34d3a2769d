// Files on the page's server: absent when the page takes the server's answer for a missing file,
// present otherwise; their names as the game writes them, "\" read as "/".
#include "web/wasm/web_files.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "game/bin_files.h"

// The worker's script answers from what it fetched ahead, or fetches now and suspends the handler
// meanwhile, for a few frames at most: 0 absent, 1 there, 2 still on its way.
EM_ASYNC_JS(int, pageFileExists, (const char* path),
            { return await Module.files.exists(UTF8ToString(path)); });

// Copies at most `most` of the file's first bytes into a buffer of ours (freed by the caller), or the
// server's reason; gives the state (0 absent, 1 on its way, 2 bytes, 3 unreadable) and the file's
// whole size.
EM_JS(int, pageFileRead, (const char* path, double most, unsigned char** bytes, double* size), {
  const file = Module.files.settled(UTF8ToString(path));
  if (!file || file.kept) return 1;
  if (file.absent) return 0;
  const data = file.bytes ? file.bytes.subarray(0, most) : new TextEncoder().encode(file.reason);
  const buffer = _malloc(data.length + 1);
  HEAPU8.set(data, buffer);
  HEAPU8[buffer + data.length] = 0;
  HEAPU32[bytes >> 2] = buffer;
  HEAPF64[size >> 3] = file.bytes ? file.bytes.length : data.length;
  return file.bytes ? 2 : 3;
});

FileAnswer WebFiles::find(const std::string& path) {
  switch (pageFileExists(path.c_str())) {
    case 0: return FileAnswer::Absent;
    case 2: return FileAnswer::Coming;
    default: return FileAnswer::Present;
  }
}

std::optional<std::string> WebFiles::readText(const std::string& path, std::size_t most) {
  if (linkCourse.empty() || path != locate(kCourseFile)) return std::nullopt;
  return linkCourse.substr(0, most);
}

PageFile readPageFile(const std::string& path, std::size_t most) {
  unsigned char* buffer = nullptr;
  double size = 0;
  PageFile file;
  file.state =
      static_cast<PageFile::State>(pageFileRead(path.c_str(), static_cast<double>(most), &buffer, &size));
  if (file.state == PageFile::State::Bytes) {
    file.bytes.assign(buffer, buffer + std::min<std::size_t>(most, static_cast<std::size_t>(size)));
    file.whole = file.bytes.size() == static_cast<std::size_t>(size);
  } else if (file.state == PageFile::State::Unreadable) {
    file.reason = reinterpret_cast<const char*>(buffer);
  }
  std::free(buffer);
  return file;
}
