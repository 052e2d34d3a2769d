// Encodes samples as a RIFF WAVE file of plain PCM.
#include "demo/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

static void put16(std::vector<unsigned char>& out, std::uint32_t value) {
  out.push_back(static_cast<unsigned char>(value & 0xff));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xff));
}

static void put32(std::vector<unsigned char>& out, std::uint32_t value) {
  put16(out, value & 0xffff);
  put16(out, value >> 16);
}

static void putTag(std::vector<unsigned char>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<unsigned char>(tag[i]));
  }
}

std::vector<unsigned char> encodeWav(std::span<const float> samples, int channels, int sampleRate,
                                     int bitsPerSample) {
  if ((bitsPerSample != 8 && bitsPerSample != 16) || channels < 1 || sampleRate < 1 ||
      samples.size() % channels != 0) {
    throw std::invalid_argument("unsupported WAVE layout");
  }
  const std::uint32_t bytesPerSample = bitsPerSample / 8;
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
  const std::uint32_t blockAlign = channels * bytesPerSample;

  std::vector<unsigned char> out;
  out.reserve(44 + dataSize);
  putTag(out, "RIFF");
  put32(out, 36 + dataSize);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, sampleRate);
  put32(out, sampleRate * blockAlign);
  put16(out, blockAlign);
  put16(out, bitsPerSample);
  putTag(out, "data");
  put32(out, dataSize);
  for (float sample : samples) {
    const double s = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    if (bitsPerSample == 8) {
      out.push_back(static_cast<unsigned char>(std::lround(128 + s * 127)));
    } else {
      put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))));
    }
  }
  return out;
}
