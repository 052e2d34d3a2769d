// Reads a RIFF WAVE sound file into 16-bit PCM, the one form every view plays, so that every view
// plays the same files and refuses the others with the same words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A decoded sound: mono, or stereo with the left sample first. A file of more channels is mixed
// down to stereo, its centre, surround and height speakers shared between left and right.
struct PcmSound {
  int sampleRate = 0;  // 8000 .. 192000
  int channels = 0;    // 1 or 2
  std::vector<std::int16_t> samples;

  std::size_t frames() const { return channels == 0 ? 0 : samples.size() / channels; }
};

// Reads PCM of 8, 16, 24 or 32 bits (and any width stored in those), IEEE float of 32 or 64 bits,
// their WAVE_FORMAT_EXTENSIBLE forms, µ-law, A-law, IMA ADPCM and MS ADPCM, 1 to 8 channels, 8 to
// 192 kHz. Chunks may come in any order; sizes that claim more than the file holds are read as its
// end. Neither the file nor its decoded sound may be larger than kMaxSoundBytes: the second is
// computed before anything is allocated. Throws SoundError
// "Cannot play file \"<name>\". <reason>" for any other file.
PcmSound decodeWave(std::span<const unsigned char> bytes, const std::string& name);
