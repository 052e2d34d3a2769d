// Files on the page's server: present when the server has them, absent on 404 or without a network;
// their names as the game writes them, "\" read as "/".
#include "web/wasm/web_files.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "core/errors.h"

// The page answers from what it fetched ahead, or fetches now and suspends the handler meanwhile.
EM_ASYNC_JS(int, pageFileExists, (const char* path),
            { return await Module.files.exists(UTF8ToString(path)); });

// Copies the file into a buffer of ours (freed by the caller) and gives its size, or -1 with the
// server's reason in a buffer of ours.
EM_ASYNC_JS(int, pageFileRead, (const char* path, unsigned char** bytes), {
  const file = await Module.files.get(UTF8ToString(path));
  const data = file.bytes || new TextEncoder().encode(file.reason || "Not Found");
  const buffer = _malloc(data.length + 1);
  HEAPU8.set(data, buffer);
  HEAPU8[buffer + data.length] = 0;
  HEAPU32[bytes >> 2] = buffer;
  return file.bytes ? data.length : -1;
});

std::string WebFiles::locate(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool WebFiles::isFile(const std::string& path) { return pageFileExists(path.c_str()) != 0; }

std::vector<unsigned char> readPageFile(const std::string& path) {
  unsigned char* buffer = nullptr;
  const int size = pageFileRead(path.c_str(), &buffer);
  if (size < 0) {
    const std::string reason(reinterpret_cast<const char*>(buffer));
    std::free(buffer);
    throw EPlatformError("Cannot open file \"" + path + "\". " + reason);
  }
  std::vector<unsigned char> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}
