// Fuzz target: any bytes as a sound file, read by the WAVE reader every view plays its sounds through.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/errors.h"
#include "core/wave_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const PcmSound sound = decodeWave(std::span(data, size), "fuzz input");
    // What a view hands its device: whole frames of one or two channels at a rate it can play.
    if (sound.channels < 1 || sound.channels > 2 || sound.samples.size() % sound.channels != 0 ||
        sound.sampleRate < 8000 || sound.sampleRate > 192000)
      __builtin_trap();
  } catch (const SoundError&) {
    // Refused with its reason: the game reports it and goes on.
  }
  return 0;
}
