// Encodes samples as a RIFF WAVE file: plain PCM, or IMA ADPCM.
#include "demo/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/wave_codecs.h"

// Builds a complete WAVE file in memory from float samples and returns its bytes. Both encoders
// work out their sizes first, because the header states them ahead of the data, then append the
// header, their own chunks and the samples in file order. The small put functions append numbers
// lowest byte first, as RIFF requires, whatever the machine's own byte order. The ADPCM encoder
// runs the matching decoder as it goes, so it picks each code from the state a player will be in.
static void put16(std::vector<unsigned char>& out, std::uint32_t value) {
  out.push_back(static_cast<unsigned char>(value & 0xff));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xff));
}

static void put32(std::vector<unsigned char>& out, std::uint32_t value) {
  put16(out, value & 0xffff);
  put16(out, value >> 16);
}

// The parameter accepts only a five-char array, four letters and the closing zero, so a tag of the
// wrong length fails to compile. The zero is not written.
static void putTag(std::vector<unsigned char>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<unsigned char>(tag[i]));
  }
}

// What the format chunk says of the sound.
struct FormatFields {
  std::uint16_t encoding;
  int channels;
  int sampleRate;
  std::uint32_t bytesPerSecond;
  // The smallest unit that can be decoded alone: one sample of each channel in PCM, a whole block
  // in ADPCM.
  std::uint32_t blockAlign;
  int bitsPerSample;
};

// "RIFF", its size, "WAVE" and the format chunk, whose own bytes after the 16 common ones are
// `extra`; the caller's chunks follow, `chunkBytes` of them in all.
static void putHeader(std::vector<unsigned char>& out, const FormatFields& f,
                      const std::vector<std::uint16_t>& extra, std::uint32_t chunkBytes) {
  const auto formatBytes = static_cast<std::uint32_t>(16 + 2 * extra.size());
  putTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 4 for "WAVE", 8 for the format chunk's
  // tag and size, then the contents. Plain PCM gives 36 plus the data, 8 less than the file.
  put32(out, 4 + 8 + formatBytes + chunkBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, formatBytes);
  put16(out, f.encoding);
  put16(out, f.channels);
  put32(out, f.sampleRate);
  put32(out, f.bytesPerSecond);
  put16(out, f.blockAlign);
  put16(out, f.bitsPerSample);
  for (std::uint16_t value : extra) put16(out, value);
}

std::vector<unsigned char> encodeWav(std::span<const float> samples, int channels, int sampleRate,
                                     int bitsPerSample) {
  // The channel test comes before the remainder, so zero channels never divide. Empty input passes
  // and yields a bare 44-byte header.
  if ((bitsPerSample != 8 && bitsPerSample != 16) || channels < 1 || sampleRate < 1 ||
      samples.size() % channels != 0) {
    throw std::invalid_argument("unsupported WAVE layout");
  }
  const std::uint32_t bytesPerSample = bitsPerSample / 8;
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
  const std::uint32_t blockAlign = channels * bytesPerSample;

  std::vector<unsigned char> out;
  out.reserve(44 + dataSize);
  putHeader(out, {1 /* PCM */, channels, sampleRate, sampleRate * blockAlign, blockAlign, bitsPerSample}, {},
            8 + dataSize);
  putTag(out, "data");
  put32(out, dataSize);
  for (float sample : samples) {
    const double s = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    if (bitsPerSample == 8) {
      // Silence is 128 here; -1 maps to 1 and 1 to 255, so both swings are equal.
      out.push_back(static_cast<unsigned char>(std::lround(128 + s * 127)));
    } else {
      // Scaling by 32767, not 32768, keeps a sample of 1 within 16 bits.
      put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))));
    }
  }
  return out;
}

namespace {

std::int16_t toPcm16(float sample) {
  return static_cast<std::int16_t>(std::lround(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767));
}

// The nibble whose decoding comes nearest the sample; the decoder's state moves on with it.
int nearestNibble(ImaDecoder& decoder, int sample) {
  int best = 0, bestError = 1 << 30;
  ImaDecoder bestState = decoder;
  for (int nibble = 0; nibble < 16; ++nibble) {
    // Decoding changes the state, so each of the 16 candidates starts from a fresh copy.
    ImaDecoder trial = decoder;
    const int error = std::abs(trial.next(nibble) - sample);
    if (error < bestError) {
      best = nibble;
      bestError = error;
      bestState = trial;
    }
  }
  decoder = bestState;
  return best;
}

}  // namespace

std::vector<unsigned char> encodeImaAdpcmWav(std::span<const float> samples, int sampleRate) {
  if (sampleRate < 1) throw std::invalid_argument("unsupported WAVE layout");
  // Integer division steps the size: 8000 gives 256 bytes, 22050 gives 512, 44100 gives 1024.
  const std::uint32_t blockAlign = 256 * std::max(1, sampleRate / 11025);
  // The 4-byte block header holds one sample and each later byte two, so 256 bytes carry 505.
  const std::uint32_t blockSamples = 1 + (blockAlign - 4) * 2;
  // Rounds up: 506 samples need two blocks of 505, and none need no block.
  const std::size_t blocks = (samples.size() + blockSamples - 1) / blockSamples;
  const auto dataSize = static_cast<std::uint32_t>(blocks * blockAlign);

  std::vector<unsigned char> out;
  out.reserve(60 + dataSize);
  const auto bytesPerSecond =
      static_cast<std::uint32_t>(static_cast<std::uint64_t>(sampleRate) * blockAlign / blockSamples);
  // The extra bytes: their count, then the samples in a block.
  putHeader(out, {0x11 /* IMA ADPCM */, 1, sampleRate, bytesPerSecond, blockAlign, 4},
            {2, static_cast<std::uint16_t>(blockSamples)}, 12 + 8 + dataSize);
  putTag(out, "fact");
  put32(out, 4);
  // The true count, without the filling, lets a reader tell where the sound ends.
  put32(out, static_cast<std::uint32_t>(samples.size()));
  putTag(out, "data");
  put32(out, dataSize);

  const auto at = [&](std::size_t i) { return i < samples.size() ? toPcm16(samples[i]) : std::int16_t{0}; };
  ImaDecoder decoder;
  for (std::size_t block = 0; block < blocks; ++block) {
    const std::size_t first = block * blockSamples;
    // Each block starts from its first sample exactly, and the step the last block ended on.
    decoder.sample = at(first);
    put16(out, static_cast<std::uint16_t>(decoder.sample));
    out.push_back(static_cast<unsigned char>(decoder.index));
    out.push_back(0);
    // blockSamples is odd, so the samples after the first pair up exactly.
    for (std::size_t i = 1; i < blockSamples; i += 2) {
      // The earlier sample goes in the low nibble and must be encoded first, since the second call
      // continues from the state this one leaves.
      const int low = nearestNibble(decoder, at(first + i));
      const int high = nearestNibble(decoder, at(first + i + 1));
      out.push_back(static_cast<unsigned char>(low | high << 4));
    }
  }
  return out;
}
