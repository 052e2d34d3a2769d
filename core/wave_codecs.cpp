// The compressed sample encodings of WAVE files: G.711 µ-law and A-law, IMA ADPCM and MS ADPCM.
#include "core/wave_codecs.h"

#include <algorithm>
#include <array>

namespace {

// Little-endian; the cast turns 0x8000 and above negative, so FF FF reads as -1.
std::int16_t read16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | p[1] << 8); }

std::int16_t clamp16(int value) { return static_cast<std::int16_t>(std::clamp(value, -32768, 32767)); }

constexpr std::array<int, 89> kImaSteps = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Indexed by a nibble without its sign bit: small magnitudes shrink the step slowly, large ones
// grow it fast.
constexpr std::array<int, 8> kImaIndexSteps = {-1, -1, -1, -1, 2, 4, 6, 8};

// In 256ths, indexed by the raw nibble, so entry 8 belongs to -8: 230 shrinks the step to about
// 0.9 of itself, 768 triples it.
constexpr std::array<int, 16> kMsAdaptation = {230, 230, 230, 230, 307, 409, 512, 614,
                                               768, 614, 512, 409, 307, 230, 230, 230};
// 768 is the largest factor in kMsAdaptation, so factor times step stays within 1 << 30 and fits
// an int.
constexpr int kMaxMsStep = (1 << 30) / 768;

}  // namespace

// Bits 0 to 2 add a quarter, a half and the whole of the step to a fixed eighth, each truncated;
// bit 3 subtracts the sum. From sample 0 and index 0, nibble 7 gives 0 + 1 + 3 + 7 = 11 and moves
// the index to 8.
std::int16_t ImaDecoder::next(int nibble) {
  const int step = kImaSteps[index];
  int difference = step >> 3;
  if (nibble & 1) difference += step >> 2;
  if (nibble & 2) difference += step >> 1;
  if (nibble & 4) difference += step;
  sample = clamp16(nibble & 8 ? sample - difference : sample + difference);
  index = std::clamp(index + kImaIndexSteps[nibble & 7], 0, 88);
  return static_cast<std::int16_t>(sample);
}

std::int16_t muLawSample(std::uint8_t code) {
  const int u = static_cast<std::uint8_t>(~code);
  // The bias 0x84 goes in before the shift and comes off after it, so the segments join without a
  // gap: code 0xFF gives 0, code 0x80 gives 32124.
  const int magnitude = (((u & 0x0F) << 3) + 0x84) << ((u & 0x70) >> 4);
  return static_cast<std::int16_t>(u & 0x80 ? 0x84 - magnitude : magnitude - 0x84);
}

std::int16_t aLawSample(std::uint8_t code) {
  const int a = code ^ 0x55;
  const int segment = (a & 0x70) >> 4;
  int magnitude = (a & 0x0F) << 4;
  if (segment == 0) {
    magnitude += 8;
  } else {
    // Adds the implied leading bit (0x100) and half a step (8); segment 1 thus starts at 264, one
    // step of 16 above segment 0's last value, 248.
    magnitude = (magnitude + 0x108) << (segment - 1);
  }
  return static_cast<std::int16_t>(a & 0x80 ? magnitude : -magnitude);
}

// A block: per channel a header of the first sample (16 bits), the step index and a spare byte; then
// groups of 4 bytes per channel in turn, each 8 samples, the low nibble first.
std::size_t imaBlockFrames(std::size_t bytes, int channels) {
  const std::size_t header = 4 * static_cast<std::size_t>(channels);
  // A group for all channels is as long as the header, hence the same divisor; an incomplete group
  // counts for nothing. Mono, 256 bytes: 1 + 63 * 8 = 505.
  return bytes < header ? 0 : 1 + (bytes - header) / header * 8;
}

void decodeImaBlock(std::span<const std::uint8_t> block, int channels, std::size_t frames,
                    std::int16_t* out) {
  if (frames == 0) return;
  const std::size_t header = 4 * static_cast<std::size_t>(channels);
  for (int c = 0; c < channels; ++c) {
    const std::uint8_t* p = block.data() + 4 * c;
    // The index byte can be up to 255; the cap keeps the first lookup inside kImaSteps.
    ImaDecoder channel{read16(p), std::min<int>(p[2], 88)};
    out[c] = static_cast<std::int16_t>(channel.sample);
    for (std::size_t frame = 1; frame < frames; ++frame) {
      const std::size_t group = (frame - 1) / 8, within = (frame - 1) % 8;
      // Stereo, frame 10, channel 1: group 1, within 1, so byte 8 + 8 + 4 + 0 = 20, high nibble.
      const std::uint8_t byte = block[header + group * header + 4 * c + within / 2];
      out[frame * channels + c] = channel.next(within % 2 == 0 ? byte & 0x0F : byte >> 4);
    }
  }
}

// A block: per channel the predictor's number (a byte), then per channel the step, the second
// sample and the first, 16 bits each; then one nibble per sample, channels in turn, the high nibble
// first.
std::size_t msBlockFrames(std::size_t bytes, int channels) {
  const std::size_t header = 7 * static_cast<std::size_t>(channels);
  // The header itself carries two frames. Mono, 256 bytes: 2 + 249 * 2 = 500.
  return bytes < header ? 0 : 2 + (bytes - header) * 2 / channels;
}

MsCoefficients standardMsCoefficients() {
  // Weights in 256ths: pair 0 repeats the newer sample, pair 1 continues the line through the last
  // two.
  return {{256, 512, 0, 192, 240, 460, 392}, {0, -256, 0, 64, 0, -208, -232}};
}

bool decodeMsBlock(std::span<const std::uint8_t> block, int channels, std::size_t frames,
                   const MsCoefficients& coefficients, std::int16_t* out) {
  if (frames == 0) return true;
  // Room for eight channels, the most core/wave_reader.cpp lets through.
  std::array<int, 8> first{}, second{}, step{}, older{}, newer{};
  for (int c = 0; c < channels; ++c) {
    const std::uint8_t predictor = block[c];
    if (predictor >= coefficients.first.size()) return false;
    first[c] = coefficients.first[predictor];
    second[c] = coefficients.second[predictor];
    step[c] = read16(&block[channels + 2 * c]);
    newer[c] = read16(&block[3 * channels + 2 * c]);
    older[c] = read16(&block[5 * channels + 2 * c]);
    out[c] = static_cast<std::int16_t>(older[c]);
    if (frames > 1) out[channels + c] = static_cast<std::int16_t>(newer[c]);
  }
  // Without the test, frames - 2 would wrap around for a single frame.
  const std::size_t nibbles = frames < 2 ? 0 : (frames - 2) * channels;
  const std::uint8_t* data = block.data() + 7 * channels;
  for (std::size_t k = 0; k < nibbles; ++k) {
    const int c = static_cast<int>(k % channels);
    const int code = k % 2 == 0 ? data[k / 2] >> 4 : data[k / 2] & 0x0F;
    const int predicted = (newer[c] * first[c] + older[c] * second[c]) >> 8;
    // Codes 8 to 15 stand for -8 to -1 here, while the step's adaptation below uses the raw code.
    const int sample = clamp16(predicted + (code >= 8 ? code - 16 : code) * step[c]);
    out[2 * channels + k] = static_cast<std::int16_t>(sample);
    older[c] = newer[c];
    newer[c] = sample;
    // A step that only grows (a damaged block) stops short of overflowing.
    step[c] = std::clamp(kMsAdaptation[code] * step[c] >> 8, 16, kMaxMsStep);
  }
  return true;
}
