// Opening a sound cuts the one playing; a file the browser cannot decode is refused at once.
#include "web/wasm/web_sound.h"

#include <emscripten.h>

#include <cstdlib>

#include "core/errors.h"

namespace {

// Gives null when the sound is ready, or the reason it is not, in a buffer of ours.
EM_ASYNC_JS(char*, pageOpenSound, (const char* path), {
  const reason = await Module.sound.open(UTF8ToString(path));
  if (reason == null) return 0;
  const text = new TextEncoder().encode(reason);
  const buffer = _malloc(text.length + 1);
  HEAPU8.set(text, buffer);
  HEAPU8[buffer + text.length] = 0;
  return buffer;
});

EM_JS(void, pagePlaySound, (), { Module.sound.play(); });

}  // namespace

void WebSoundDevice::open(const std::string& path) {
  char* reason = pageOpenSound(path.c_str());
  if (reason == nullptr) return;
  const std::string message(reason);
  std::free(reason);
  throw EMCIDeviceError(message);
}

void WebSoundDevice::play() { pagePlaySound(); }
