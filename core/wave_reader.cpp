// Reads a RIFF WAVE sound file into 16-bit PCM: its chunks, its format, its samples, and the mix of
// more than two channels down to stereo.
#include "core/wave_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "core/errors.h"
#include "core/sound_limit.h"
#include "core/wave_codecs.h"

namespace {

constexpr std::uint16_t kPcm = 0x0001, kMsAdpcm = 0x0002, kFloat = 0x0003, kALaw = 0x0006, kMuLaw = 0x0007,
                        kImaAdpcm = 0x0011, kExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr std::uint32_t kMinRate = 8000, kMaxRate = 192000;

std::uint16_t read16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t read32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24;
}

[[noreturn]] void refuse(const std::string& name, const std::string& reason) {
  throw SoundError("Cannot play file \"" + name + "\". " + reason);
}

// The encodings people meet in WAVE files that this game does not play, by the names their tools
// give them; any other by its number.
std::string encodingName(std::uint16_t tag) {
  static constexpr std::pair<std::uint16_t, const char*> kNames[] = {
      {0x0000, "unknown"},
      {0x0008, "DTS"},
      {0x0010, "OKI ADPCM"},
      {0x0017, "Dialogic OKI ADPCM"},
      {0x0020, "Yamaha ADPCM"},
      {0x0022, "DSP Group TrueSpeech"},
      {0x0030, "Dolby AC-2"},
      {0x0031, "GSM 6.10"},
      {0x0040, "G.721 ADPCM"},
      {0x0050, "MPEG audio"},
      {0x0055, "MPEG Layer 3"},
      {0x0064, "G.726 ADPCM"},
      {0x0065, "G.722 ADPCM"},
      {0x0092, "Dolby AC-3 S/PDIF"},
      {0x00FF, "AAC"},
      {0x0160, "Windows Media Audio 1"},
      {0x0161, "Windows Media Audio"},
      {0x0162, "Windows Media Audio Professional"},
      {0x0163, "Windows Media Audio Lossless"},
      {0x0200, "Creative ADPCM"},
      {0x1610, "MPEG-4 AAC"},
      {0x2000, "Dolby AC-3"},
      {0x2001, "DTS"},
      {0x674F, "Ogg Vorbis"},
      {0x6750, "Ogg Vorbis"},
      {0x6751, "Ogg Vorbis"},
      {0x676F, "Ogg Vorbis"},
      {0x6770, "Ogg Vorbis"},
      {0x6771, "Ogg Vorbis"},
      {0xF1AC, "FLAC"},
  };
  for (const auto& [known, text] : kNames) {
    if (known == tag) return text;
  }
  return std::to_string(tag);
}

[[noreturn]] void refuseEncoding(const std::string& name, const std::string& encoding) {
  refuse(name, "Its sound encoding (" + encoding + ") is not one this game plays.");
}

struct Chunks {
  std::span<const unsigned char> format, data;
  bool hasFormat = false, hasData = false;
};

// The first format and data chunks, wherever they lie. The RIFF size is not trusted (streaming
// writers leave it 0 or at its largest): the chunks run to the file's end, and a chunk that claims
// more than is left holds what is left.
Chunks findChunks(std::span<const unsigned char> bytes, const std::string& name) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    refuse(name, "It is not a wave sound.");
  Chunks chunks;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::size_t size = std::min<std::size_t>(read32(&bytes[at + 4]), bytes.size() - at - 8);
    const auto body = bytes.subspan(at + 8, size);
    if (!chunks.hasFormat && std::memcmp(&bytes[at], "fmt ", 4) == 0) {
      chunks.format = body;
      chunks.hasFormat = true;
    } else if (!chunks.hasData && std::memcmp(&bytes[at], "data", 4) == 0) {
      chunks.data = body;
      chunks.hasData = true;
    }
    at += 8 + size + (size & 1);  // a chunk of odd size is followed by a pad byte
  }
  if (!chunks.hasFormat) refuse(name, "It has no sound format.");
  if (!chunks.hasData) refuse(name, "It holds no sound.");
  return chunks;
}

// What the format chunk says, checked to be one this reader plays.
struct Format {
  std::uint16_t encoding = 0;
  int channels = 0;
  std::uint32_t rate = 0;
  std::size_t blockBytes = 0;  // a frame's bytes, or an ADPCM block's
  int bits = 0;
  std::uint32_t speakers = 0;  // the extensible format's channel mask; 0 when it gives none
  MsCoefficients coefficients;
};

// The GUID of an extensible format's sub-format, after its first two bytes (the encoding).
constexpr unsigned char kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

void refuseBits(const std::string& name, int bits) {
  refuse(name, "Its sample size (" + std::to_string(bits) + " bits) is not one this game plays.");
}

void readMsCoefficients(std::span<const unsigned char> chunk, Format& format) {
  format.coefficients = standardMsCoefficients();
  // After the 18 bytes of the common format: the samples in a block, the number of predictors,
  // then the predictors' pairs.
  if (chunk.size() < 22) return;
  const std::size_t listed = std::min<std::size_t>(read16(&chunk[20]), (chunk.size() - 22) / 4);
  if (listed == 0) return;
  format.coefficients.first.clear();
  format.coefficients.second.clear();
  for (std::size_t i = 0; i < listed; ++i) {
    format.coefficients.first.push_back(static_cast<std::int16_t>(read16(&chunk[22 + 4 * i])));
    format.coefficients.second.push_back(static_cast<std::int16_t>(read16(&chunk[24 + 4 * i])));
  }
}

Format readFormat(std::span<const unsigned char> chunk, const std::string& name) {
  if (chunk.size() < 16) refuse(name, "Its sound format is cut short.");
  Format format;
  format.encoding = read16(&chunk[0]);
  format.channels = read16(&chunk[2]);
  format.rate = read32(&chunk[4]);
  const std::size_t blockAlign = read16(&chunk[12]);
  format.bits = read16(&chunk[14]);
  if (format.encoding == kExtensible) {
    if (chunk.size() < 40) refuse(name, "Its sound format is cut short.");
    format.speakers = read32(&chunk[20]);
    if (std::memcmp(&chunk[26], kSubFormatTail, sizeof kSubFormatTail) != 0)
      refuseEncoding(name, "an extensible format of another kind");
    format.encoding = read16(&chunk[24]);
  }
  if (format.channels == 0 || format.rate == 0) refuse(name, "Its sound format describes no sound.");
  if (format.channels > kMaxChannels)
    refuse(name, "It has " + std::to_string(format.channels) + " channels; this game plays 1 to 8.");
  if (format.rate < kMinRate || format.rate > kMaxRate)
    refuse(name, "Its sample rate (" + std::to_string(format.rate) + " Hz) is not one this game plays.");
  const auto frameOf = [&](int bytesPerSample) {
    return static_cast<std::size_t>(bytesPerSample) * format.channels;
  };
  switch (format.encoding) {
    case kPcm:
      if (format.bits < 1 || format.bits > 32) refuseBits(name, format.bits);
      format.blockBytes = frameOf((format.bits + 7) / 8);
      break;
    case kFloat:
      if (format.bits != 32 && format.bits != 64) refuseBits(name, format.bits);
      format.blockBytes = frameOf(format.bits / 8);
      break;
    case kALaw:
    case kMuLaw:
      if (format.bits != 8) refuseBits(name, format.bits);
      format.blockBytes = frameOf(1);
      break;
    case kImaAdpcm:
    case kMsAdpcm:
      if (format.bits != 4) refuseBits(name, format.bits);
      format.blockBytes = blockAlign;
      if (format.encoding == kMsAdpcm) readMsCoefficients(chunk, format);
      if ((format.encoding == kImaAdpcm ? imaBlockFrames(blockAlign, format.channels)
                                        : msBlockFrames(blockAlign, format.channels)) == 0)
        refuse(name, "Its sound format describes no sound.");
      break;
    default: refuseEncoding(name, encodingName(format.encoding));
  }
  return format;
}

// How much of a speaker goes to the left and to the right, by its bit in a channel mask: front left
// and right, centre, low frequencies (left out), back, the front's inner pair, back centre, side,
// and the six height speakers.
constexpr std::array<std::pair<float, float>, 18> kSpeakerMix = {{
    {1, 0},
    {0, 1},
    {0.7071f, 0.7071f},
    {0, 0},
    {0.7071f, 0},
    {0, 0.7071f},
    {0.7071f, 0},
    {0, 0.7071f},
    {0.5f, 0.5f},
    {0.7071f, 0},
    {0, 0.7071f},
    {0.5f, 0.5f},
    {0.7071f, 0},
    {0.5f, 0.5f},
    {0, 0.7071f},
    {0.7071f, 0},
    {0.5f, 0.5f},
    {0, 0.7071f},
}};

// The speakers of a file that names none, by its number of channels, as the players of WAVE files
// place them: 3 front; 4 front and back; 5 adds the centre; 5.1; 6.1; 7.1.
constexpr std::array<std::uint32_t, 9> kDefaultSpeakers = {0, 0x4, 0x3, 0x7, 0x33, 0x37, 0x3F, 0x70F, 0x63F};

// Left and right weights for each channel, scaled so that no side can add up beyond full scale.
struct DownMix {
  std::array<float, kMaxChannels> left{}, right{};
};

DownMix downMix(const Format& format) {
  std::uint32_t speakers = format.speakers;
  if (std::popcount(speakers) < format.channels) speakers = kDefaultSpeakers[format.channels];
  DownMix mix;
  float leftSum = 0, rightSum = 0;
  for (int c = 0; c < format.channels; ++c) {
    std::pair<float, float> weights{0.5f, 0.5f};  // a channel no speaker is named for
    if (speakers != 0) {
      const int bit = std::countr_zero(speakers);
      speakers &= speakers - 1;
      if (bit < static_cast<int>(kSpeakerMix.size())) weights = kSpeakerMix[bit];
    }
    mix.left[c] = weights.first;
    mix.right[c] = weights.second;
    leftSum += weights.first;
    rightSum += weights.second;
  }
  for (int c = 0; c < format.channels; ++c) {
    if (leftSum > 1) mix.left[c] /= leftSum;
    if (rightSum > 1) mix.right[c] /= rightSum;
  }
  return mix;
}

std::int16_t toSample(float value) {
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -32768.0f, 32767.0f)));
}

// Writes decoded frames, in 16-bit units, as the sound's one or two channels.
class FrameWriter {
 public:
  FrameWriter(const Format& format, PcmSound& sound)
      : channels_(format.channels), out_(sound.samples.data()) {
    if (channels_ > 2) mix_ = downMix(format);
  }

  void write(const float* frame) {
    if (channels_ <= 2) {
      for (int c = 0; c < channels_; ++c) *out_++ = toSample(frame[c]);
      return;
    }
    float left = 0, right = 0;
    for (int c = 0; c < channels_; ++c) {
      left += frame[c] * mix_.left[c];
      right += frame[c] * mix_.right[c];
    }
    *out_++ = toSample(left);
    *out_++ = toSample(right);
  }

 private:
  int channels_;
  std::int16_t* out_;
  DownMix mix_;
};

// One sample of a frame of linear or G.711 data, in 16-bit units.
float linearSample(const Format& format, const unsigned char* p) {
  switch (format.encoding) {
    case kALaw: return aLawSample(*p);
    case kMuLaw: return muLawSample(*p);
    case kFloat: {
      // The bits copied into a float of their width: the WebAssembly build's library has no
      // std::bit_cast.
      double value;
      if (format.bits == 32) {
        const std::uint32_t raw = read32(p);
        float single;
        std::memcpy(&single, &raw, sizeof single);
        value = single;
      } else {
        std::uint64_t raw = 0;
        for (int i = 7; i >= 0; --i) raw = raw << 8 | p[i];
        std::memcpy(&value, &raw, sizeof value);
      }
      if (!std::isfinite(value)) return 0;
      return static_cast<float>(std::clamp(value, -1.0, 1.0) * 32768.0);
    }
    default: {
      const int bytes = (format.bits + 7) / 8;
      if (bytes == 1) return static_cast<float>((p[0] - 128) * 256);
      // Little-endian, signed, any width: its top byte's sign, the rest scaled to 16 bits.
      std::uint32_t raw = 0;
      for (int i = bytes - 1; i >= 0; --i) raw = raw << 8 | p[i];
      const auto value = static_cast<std::int32_t>(raw << (32 - 8 * bytes));
      return static_cast<float>(value) / 65536.0f;
    }
  }
}

std::size_t framesIn(const Format& format, std::size_t dataBytes) {
  if (format.encoding != kImaAdpcm && format.encoding != kMsAdpcm) return dataBytes / format.blockBytes;
  const auto blockFrames = format.encoding == kImaAdpcm ? imaBlockFrames : msBlockFrames;
  return dataBytes / format.blockBytes * blockFrames(format.blockBytes, format.channels) +
         blockFrames(dataBytes % format.blockBytes, format.channels);
}

void decodeLinear(const Format& format, std::span<const unsigned char> data, std::size_t frames,
                  FrameWriter& writer) {
  const std::size_t sampleBytes = format.blockBytes / format.channels;
  std::array<float, kMaxChannels> frame{};
  for (std::size_t f = 0; f < frames; ++f) {
    const unsigned char* p = data.data() + f * format.blockBytes;
    for (int c = 0; c < format.channels; ++c) frame[c] = linearSample(format, p + c * sampleBytes);
    writer.write(frame.data());
  }
}

// Decodes block by block; a damaged MS ADPCM block ends the sound there. Gives the frames written.
std::size_t decodeAdpcm(const Format& format, std::span<const unsigned char> data, FrameWriter& writer) {
  const bool ima = format.encoding == kImaAdpcm;
  std::vector<std::int16_t> block;
  std::array<float, kMaxChannels> frame{};
  std::size_t written = 0;
  for (std::size_t at = 0; at < data.size(); at += format.blockBytes) {
    const auto bytes = data.subspan(at, std::min(format.blockBytes, data.size() - at));
    const std::size_t frames =
        ima ? imaBlockFrames(bytes.size(), format.channels) : msBlockFrames(bytes.size(), format.channels);
    block.resize(frames * format.channels);
    if (ima) {
      decodeImaBlock(bytes, format.channels, frames, block.data());
    } else if (!decodeMsBlock(bytes, format.channels, frames, format.coefficients, block.data())) {
      break;
    }
    for (std::size_t f = 0; f < frames; ++f) {
      for (int c = 0; c < format.channels; ++c) frame[c] = block[f * format.channels + c];
      writer.write(frame.data());
    }
    written += frames;
  }
  return written;
}

}  // namespace

PcmSound decodeWave(std::span<const unsigned char> bytes, const std::string& name) {
  if (bytes.size() > static_cast<std::uint64_t>(kMaxSoundBytes))
    throw SoundError(soundTooLargeMessage(name));
  const Chunks chunks = findChunks(bytes, name);
  const Format format = readFormat(chunks.format, name);
  PcmSound sound;
  sound.sampleRate = static_cast<int>(format.rate);
  sound.channels = std::min(format.channels, 2);
  const std::size_t frames = framesIn(format, chunks.data.size());
  // Checked before the sound is made: ADPCM grows fourfold, 8-bit sound twofold.
  if (static_cast<std::uint64_t>(frames) * sound.channels * sizeof(std::int16_t) >
      static_cast<std::uint64_t>(kMaxSoundBytes))
    throw SoundError(soundTooLargeMessage(name));
  sound.samples.resize(frames * sound.channels);
  FrameWriter writer(format, sound);
  if (format.encoding == kImaAdpcm || format.encoding == kMsAdpcm) {
    sound.samples.resize(decodeAdpcm(format, chunks.data, writer) * sound.channels);
  } else {
    decodeLinear(format, chunks.data, frames, writer);
  }
  return sound;
}
