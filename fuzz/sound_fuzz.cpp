// Fuzz target: any bytes as a sound file, opened and played by the sound device as the game does.
#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "platform/errors.h"
#include "platform/sdl_sound.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // silent, and no time spent probing sound cards
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SdlSoundDevice device;
  try {
    // Opening also stops and frees the sound the previous input left playing.
    device.openFrom(SDL_RWFromConstMem(data, static_cast<int>(size)), "fuzz input");
    device.play();
  } catch (const EMCIDeviceError&) {
    // Rejected with SDL's reason: the game reports it and goes on.
  }
  return 0;
}
