// Fuzz target: any bytes as a sound file, opened and played by the sound device as the game does.
//
// SDL allocates what a WAVE file's chunks claim and converts the sound to the device's rate, so a
// small input claiming gigabytes, or one sample a second, takes seconds and a long run would cover
// little. This target skips WAVE inputs that claim more than a few MiB of data or whose sound
// would grow beyond that when converted; the game refuses such files by their real size, which the
// media tests check on the real device. It also skips MIDI files: SDL_mixer hands them to a
// software synthesizer that loads a whole sound font for each one (about 30 inputs a second
// here), which is the synthesizer's code rather than ours.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/errors.h"
#include "desktop/services/sdl_sound.h"

namespace {

constexpr std::uint64_t kMaxBytes = 4u << 20;
constexpr std::uint64_t kDeviceBytesPerSecond = 44100 * 2 * 2;

std::uint32_t le32(const std::uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24;
}

// True for a MIDI input, and for a RIFF WAVE input whose chunks claim more than kMaxBytes, or
// whose sound would take more than that at the device's rate.
bool claimsTooMuch(const std::uint8_t* data, std::size_t size) {
  if (size >= 4 && std::memcmp(data, "MThd", 4) == 0) return true;  // MIDI, see above
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0) return false;
  std::uint64_t bytesPerSecond = 0, dataBytes = 0;
  for (std::size_t at = 12; at + 8 <= size;) {
    const std::uint32_t length = le32(data + at + 4);
    if (length > kMaxBytes) return true;
    if (std::memcmp(data + at, "fmt ", 4) == 0 && at + 20 <= size) bytesPerSecond = le32(data + at + 16);
    if (std::memcmp(data + at, "data", 4) == 0) dataBytes = length;
    at += 8 + length + (length & 1);
  }
  if (dataBytes == 0) return false;
  return bytesPerSecond == 0 || dataBytes * kDeviceBytesPerSecond / bytesPerSecond > kMaxBytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // silent, and no time spent probing sound cards
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SdlSoundDevice device;
  if (claimsTooMuch(data, size)) return -1;  // not added to the corpus
  try {
    // Opening also stops and frees the sound the previous input left playing.
    device.openFrom(SDL_RWFromConstMem(data, static_cast<int>(size)), "fuzz input");
    device.play();
  } catch (const EMCIDeviceError&) {
    // Rejected with SDL's reason: the game reports it and goes on.
  }
  return 0;
}
