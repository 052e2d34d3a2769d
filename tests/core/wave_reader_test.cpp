// The WAVE reader: every encoding it reads, what it makes of odd and damaged files, and the words it
// refuses the others with.
#include "core/wave_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Builds WAVE files byte by byte in memory, hands them to decodeWave and compares the samples or
// the refusal text. The put helpers append little-endian numbers, formatChunk and extensible lay
// out the format, and wave joins format and data into a complete file. Tests of odd or damaged
// files patch those bytes or assemble the chunks themselves. Expected samples are 16-bit whatever
// the encoding, and channels are interleaved frame by frame.
void put16(Bytes& out, unsigned value) {
  out.push_back(static_cast<unsigned char>(value));
  out.push_back(static_cast<unsigned char>(value >> 8));
}
void put32(Bytes& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}
// The claimed size is separate from the body, so a test can write a chunk that lies about its
// length. The id must have four characters, which is why "fmt " carries a blank. An odd body gets
// a pad byte that the claimed size does not count.
void putChunk(Bytes& out, const char* id, const Bytes& body, std::uint32_t claimed) {
  out.insert(out.end(), id, id + 4);
  put32(out, claimed);
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 == 1) out.push_back(0);
}

// The defaults describe 16-bit mono PCM at 8000 Hz, so wave({}, data) is a playable file. The
// cases fill the fields by position, so their order must not change: {3, 1, 8000, 8, 64} is
// encoding 3, one channel, 8000 Hz, 8 bytes a frame, 64 bits.
struct FormatFields {
  unsigned encoding = 1, channels = 1;
  std::uint32_t rate = 8000;
  unsigned blockAlign = 2, bits = 16;
  Bytes extra = {};  // after the 16 common bytes
};

Bytes formatChunk(const FormatFields& f) {
  Bytes out;
  put16(out, f.encoding);
  put16(out, f.channels);
  put32(out, f.rate);
  // Bytes per second, 8000 * 2 = 16000 by default. With the rate 0xFFFFFFFF the product wraps
  // around to 0xFFFFFFFE, which unsigned arithmetic allows.
  put32(out, f.rate * f.blockAlign);
  put16(out, f.blockAlign);
  put16(out, f.bits);
  out.insert(out.end(), f.extra.begin(), f.extra.end());
  return out;
}

// The extensible format's tail: its size, valid bits, channel mask and sub-format GUID.
Bytes extensible(unsigned encoding, unsigned validBits, std::uint32_t mask) {
  Bytes out;
  // 22 counts the bytes after this field: 2 for the valid bits, 4 for the mask and 16 for the
  // sub-format, whose first two bytes are the real encoding.
  put16(out, 22);
  put16(out, validBits);
  put32(out, mask);
  put16(out, encoding);
  for (unsigned char b : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
    out.push_back(b);
  return out;
}

// The RIFF header takes 12 bytes, so the "fmt " id lies at offset 12. With a plain 16-byte format
// the "data" id follows at 12 + 8 + 16 = 36; the tests that overwrite an id rely on both offsets.
Bytes wave(const FormatFields& f, const Bytes& data) {
  Bytes out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  putChunk(out, "fmt ", formatChunk(f), static_cast<std::uint32_t>(formatChunk(f).size()));
  putChunk(out, "data", data, static_cast<std::uint32_t>(data.size()));
  // The size is known only once both chunks are in place, and it leaves out the first 8 bytes, the
  // RIFF id and the size itself.
  const auto riff = static_cast<std::uint32_t>(out.size() - 8);
  std::memcpy(&out[4], &riff, 4);
  return out;
}

// The sound every linear encoding below carries: a full-scale sweep through the 16-bit range.
std::vector<std::int16_t> reference() {
  std::vector<std::int16_t> samples;
  for (int i = 0; i < 64; ++i)
    samples.push_back(
        static_cast<std::int16_t>(std::lround(32767 * std::sin(i * 0.3) * (i % 7 == 0 ? 1 : 0.8))));
  // The sine is scaled by 32767 and cannot reach -32768, so both ends of the range are added by
  // hand to catch overflow and clipping errors.
  samples.push_back(-32768);
  samples.push_back(32767);
  return samples;
}

// A 16-bit sample in each linear encoding, the bits below it set as writers may set them.
void putUnsigned8(Bytes& out, std::int16_t s) { out.push_back(static_cast<unsigned char>((s >> 8) + 128)); }
void put16Bit(Bytes& out, std::int16_t s) { put16(out, static_cast<std::uint16_t>(s)); }
// The extra low byte 0x70 is 112 of the 256 parts of a 16-bit step. Being less than half, it
// leaves the sample unchanged whether a reader cuts the low bits off or rounds them.
void put24Bit(Bytes& out, std::int16_t s) {
  out.push_back(0x70);
  put16(out, static_cast<std::uint16_t>(s));
}
// The conversion to unsigned comes before the shift, so a negative sample keeps its 16 bits and
// loses the copies of its sign: -1 becomes 0xFFFF1234.
void put32Bit(Bytes& out, std::int16_t s) { put32(out, static_cast<std::uint32_t>(s) << 16 | 0x1234); }
// A 16-bit number divided by 32768 fits a float exactly, so the float cases can demand a tolerance
// of 0.
void putFloat(Bytes& out, std::int16_t s) { put32(out, std::bit_cast<std::uint32_t>(s / 32768.0f)); }
void putDouble(Bytes& out, std::int16_t s) {
  const auto raw = std::bit_cast<std::uint64_t>(s / 32768.0);
  put32(out, static_cast<std::uint32_t>(raw));
  put32(out, static_cast<std::uint32_t>(raw >> 32));
}

// Returns the error text, or "(played)" when the file is accepted, so a missing refusal shows up
// as a plain text mismatch. The file name passed here must match the one in cannotPlay.
std::string refusal(const Bytes& bytes) {
  try {
    decodeWave(bytes, "Bin/Melody/3.wav");
  } catch (const SoundError& e) {
    return e.what();
  }
  return "(played)";
}

std::string cannotPlay(const std::string& reason) {
  return "Cannot play file \"Bin/Melody/3.wav\". " + reason;
}

}  // namespace

TEST(WaveReader, EveryLinearEncodingGivesTheSoundItHolds) {
  struct Case {
    const char* name;
    FormatFields format;
    void (*encode)(Bytes&, std::int16_t);
    // Only the 8-bit case needs one, because it keeps just the high byte: 32767 is stored as 127 +
    // 128 = 255, which stands for 127 * 256 = 32512, 255 steps short.
    int tolerance;  // in 16-bit steps
  } cases[] = {
      {"unsigned 8-bit", {1, 1, 8000, 1, 8}, putUnsigned8, 255},
      {"16-bit", {1, 1, 8000, 2, 16}, put16Bit, 0},
      {"24-bit", {1, 1, 8000, 3, 24}, put24Bit, 0},
      {"20 bits in 24", {1, 1, 8000, 3, 20}, put24Bit, 0},
      {"32-bit", {1, 1, 8000, 4, 32}, put32Bit, 0},
      {"float", {3, 1, 8000, 4, 32}, putFloat, 0},
      {"double", {3, 1, 8000, 8, 64}, putDouble, 0},
      {"extensible 24-bit", {0xFFFE, 1, 48000, 3, 24, extensible(1, 24, 0x4)}, put24Bit, 0},
      {"extensible float", {0xFFFE, 1, 192000, 4, 32, extensible(3, 32, 0)}, putFloat, 0},
  };
  const std::vector<std::int16_t> sound = reference();
  for (const Case& c : cases) {
    Bytes data;
    for (std::int16_t s : sound) c.encode(data, s);
    const PcmSound pcm = decodeWave(wave(c.format, data), "x.wav");
    EXPECT_EQ(pcm.channels, 1) << c.name;
    EXPECT_EQ(pcm.sampleRate, static_cast<int>(c.format.rate)) << c.name;
    // This has to stop the test on a mismatch, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(pcm.samples.size(), sound.size()) << c.name;
    for (std::size_t i = 0; i < sound.size(); ++i)
      EXPECT_LE(std::abs(pcm.samples[i] - sound[i]), c.tolerance) << c.name << " sample " << i;
  }
}

TEST(WaveReader, FloatBeyondFullScaleOrNotANumberIsClipped) {
  Bytes data;
  for (std::uint32_t raw : {0x40000000u /* 2.0 */, 0xC0000000u /* -2.0 */, 0x7FC00000u /* NaN */})
    put32(data, raw);
  const PcmSound pcm = decodeWave(wave({3, 1, 8000, 4, 32}, data), "x.wav");
  // NaN needs a case of its own: it compares false with both limits, and converting it to an
  // integer is undefined. It becomes silence.
  EXPECT_EQ(pcm.samples, (std::vector<std::int16_t>{32767, -32768, 0}));
}

TEST(WaveReader, MuLawAndALawGiveTheTelephoneStandardsValues) {
  // The same codes go through both laws. In mu-law 0x0F inverts to 0xF0, negative with exponent 7
  // and mantissa 0, giving -((132 << 7) - 132) = -16764. Mu-law has two codes for zero, 0xFF and
  // 0x7F, while A-law has none and comes no nearer than 8 and -8.
  const Bytes codes = {0x00, 0x80, 0xFF, 0x7F, 0x0F, 0xD5, 0x55, 0xAA, 0x2A};
  const PcmSound mu = decodeWave(wave({7, 1, 8000, 1, 8}, codes), "x.wav");
  const PcmSound a = decodeWave(wave({6, 1, 8000, 1, 8}, codes), "x.wav");
  EXPECT_EQ(mu.samples, (std::vector<std::int16_t>{-32124, 32124, 0, 0, -16764, 716, -716, 5372, -5372}));
  EXPECT_EQ(a.samples, (std::vector<std::int16_t>{-5504, 5504, 848, -848, -6784, 8, -8, 32256, -32256}));
}

TEST(WaveReader, ImaAdpcmBlocksDecodeNibbleByNibble) {
  // Mono, 8-byte blocks: the first sample and step index, then 8 samples, the low nibble first.
  const FormatFields format{0x11, 1, 8000, 8, 4, {2, 0, 9, 0}};
  const Bytes block = {0, 0, 0, 0, 0x70, 0, 0, 0};
  // The header gives the first 0. Nibble 0 at step 7 adds 7 >> 3 = 0, then nibble 7 adds 7 + 3 + 1
  // = 11 and raises the index by 8 to step 16. Each later 0 adds an eighth of the step, cut to a
  // whole number, while the index falls by one: 2, then 1 five times.
  const std::vector<std::int16_t> once = {0, 0, 11, 13, 14, 15, 16, 17, 18};
  EXPECT_EQ(decodeWave(wave(format, block), "x.wav").samples, once);

  // Two blocks, each starting afresh; a third cut short after its header.
  Bytes data = block;
  data.insert(data.end(), block.begin(), block.end());
  data.insert(data.end(), {0xE8, 0x03, 0, 0});  // 1000, and nothing more
  std::vector<std::int16_t> expected = once;
  expected.insert(expected.end(), once.begin(), once.end());
  expected.push_back(1000);
  EXPECT_EQ(decodeWave(wave(format, data), "x.wav").samples, expected);

  // Stereo: the headers of both channels, then 4 bytes of each channel in turn.
  const FormatFields stereo{0x11, 2, 8000, 16, 4, {2, 0, 9, 0}};
  // The left channel starts at 0 and carries the mono block's nibbles, the right starts at 1000
  // with zero nibbles. Swapped channels or mixed-up 4-byte groups would therefore show at once.
  const Bytes pair = {0, 0, 0, 0, 0xE8, 0x03, 0, 0, 0x70, 0, 0, 0, 0, 0, 0, 0};
  const PcmSound pcm = decodeWave(wave(stereo, pair), "x.wav");
  ASSERT_EQ(pcm.frames(), 9u);
  for (std::size_t f = 0; f < 9; ++f) {
    EXPECT_EQ(pcm.samples[2 * f], once[f]) << f;
    EXPECT_EQ(pcm.samples[2 * f + 1], 1000) << f;  // index 0, nibble 0: 7 >> 3 adds nothing
  }
}

TEST(WaveReader, MsAdpcmBlocksDecodeWithTheirPredictors) {
  // Mono, 8-byte blocks: predictor 0 (256, 0), step 16, samples 100 then 50, then 2 nibbles, the
  // high one first.
  FormatFields format{2, 1, 8000, 8, 4, {32, 0, 4, 0, 7, 0}};
  const int coefficients[7][2] = {{256, 0}, {512, -256}, {0, 0},     {192, 64},
                                  {240, 0}, {460, -208}, {392, -232}};
  for (const auto& pair : coefficients) {
    // Negative coefficients are stored as two's complement, so -256 is written as 0xFF00.
    put16(format.extra, static_cast<std::uint16_t>(pair[0]));
    put16(format.extra, static_cast<std::uint16_t>(pair[1]));
  }
  // The header stores the newer sample first, 100 and then 50, but they play as 50, 100. With
  // predictor 0 the next sample is the last one plus nibble times step: 100 + 1 * 16 = 116, then
  // 116 + 2 * 16 = 148, as the step does not fall below 16.
  const Bytes block = {0, 16, 0, 100, 0, 50, 0, 0x12};
  EXPECT_EQ(decodeWave(wave(format, block), "x.wav").samples, (std::vector<std::int16_t>{50, 100, 116, 148}));

  // Predictor 1 (512, -256) continues the line through 50 and 100; a block naming a predictor the
  // file does not list ends the sound there.
  Bytes data = {1, 16, 0, 100, 0, 50, 0, 0x00};
  data.insert(data.end(), {9, 16, 0, 100, 0, 50, 0, 0x00});
  EXPECT_EQ(decodeWave(wave(format, data), "x.wav").samples, (std::vector<std::int16_t>{50, 100, 150, 200}));

  // A file that lists no predictors gets the seven every encoder uses.
  format.extra = {2, 0, 4, 0};
  EXPECT_EQ(decodeWave(wave(format, block), "x.wav").samples, (std::vector<std::int16_t>{50, 100, 116, 148}));
}

TEST(WaveReader, MoreThanTwoChannelsAreMixedDownToStereo) {
  // One frame per case: which channel sounds, and what left and right hear.
  struct Case {
    const char* name;
    unsigned channels;
    Bytes extra;
    int loud;
    // A front speaker counts 1, a centre or single back speaker 0.7071, a back centre 0.5 on each
    // side, and each side is divided by its sum. Front left in 5.1 gives 32767 / (1 + 0.7071 +
    // 0.7071) = 13573, and the masked back centre 32767 * 0.5 / 1.5 = 10922.
    int left, right;
  } cases[] = {
      // 5.1 without a mask: front left, right, centre, low frequencies, back left, right.
      {"5.1 front left", 6, {}, 0, 13573, 0},
      {"5.1 centre", 6, {}, 2, 9597, 9597},
      {"5.1 low frequencies", 6, {}, 3, 0, 0},
      {"5.1 back right", 6, {}, 5, 0, 9597},
      // Named by the mask: front left and right, then back centre.
      {"masked back centre", 3, extensible(1, 16, 0x103), 2, 10922, 10922},
      {"quad back left", 4, {}, 2, 13573, 0},
  };
  for (const Case& c : cases) {
    Bytes frame;
    for (unsigned ch = 0; ch < c.channels; ++ch) put16(frame, static_cast<int>(ch) == c.loud ? 32767 : 0);
    // A case without extra bytes is written as plain PCM, so the reader has to assume the speaker
    // order. The others become extensible and carry a mask.
    const FormatFields format{c.extra.empty() ? 1u : 0xFFFEu, c.channels, 8000, 2 * c.channels, 16, c.extra};
    const PcmSound pcm = decodeWave(wave(format, frame), "x.wav");
    ASSERT_EQ(pcm.channels, 2) << c.name;
    ASSERT_EQ(pcm.samples.size(), 2u) << c.name;
    // Each side is scaled so that all its speakers together cannot go beyond full scale.
    EXPECT_NEAR(pcm.samples[0], c.left, 2) << c.name;
    EXPECT_NEAR(pcm.samples[1], c.right, 2) << c.name;
  }
}

TEST(WaveReader, ChunksAreFoundWhereverTheyLieAndSizesAreReadAsTheFileHasThem) {
  const FormatFields format{1, 1, 8000, 2, 16};
  const Bytes samples = {1, 0, 2, 0, 3, 0};
  const auto build = [&](bool dataFirst, std::uint32_t riffSize, std::uint32_t dataClaim, std::size_t cut) {
    Bytes out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    std::memcpy(&out[4], &riffSize, 4);
    // A reader that forgets the pad byte looks for the next chunk id one byte too early and finds
    // neither format nor data.
    putChunk(out, "LIST", {'o', 'd', 'd'}, 3);  // odd size, so a pad byte follows
    if (dataFirst) putChunk(out, "data", samples, dataClaim);
    putChunk(out, "fmt ", formatChunk(format), 16);
    if (!dataFirst) putChunk(out, "data", samples, dataClaim);
    // The cut takes bytes off the end of the file, which are sample bytes when the data chunk
    // comes last.
    out.resize(out.size() - cut);
    return out;
  };
  const std::vector<std::int16_t> all = {1, 2, 3};
  EXPECT_EQ(decodeWave(build(false, 0, 6, 0), "x.wav").samples, all);
  // Here the samples come before the format that explains them, so the reader must locate both
  // chunks before it decodes.
  EXPECT_EQ(decodeWave(build(true, 0xFFFFFFFF, 6, 0), "x.wav").samples, all);
  // A data chunk that claims more than the file holds, cut in the middle of a sample.
  EXPECT_EQ(decodeWave(build(false, 1000, 0x7FFFF000, 1), "x.wav").samples,
            (std::vector<std::int16_t>{1, 2}));
  // A data chunk of size 0 is an empty sound and no reason for a refusal.
  EXPECT_EQ(decodeWave(build(false, 0, 0, 0), "x.wav").samples, std::vector<std::int16_t>{});
}

TEST(WaveReader, FilesItCannotPlayAreRefusedNamingWhatTheyAre) {
  const Bytes some = {0, 0, 0, 0};
  Bytes otherGuid = extensible(1, 16, 0);
  // One changed byte at the end of the sub-format is enough to make it foreign, although its first
  // two bytes still say PCM.
  otherGuid.back() = 0;
  Bytes noFormat = wave({}, some);
  std::memcpy(&noFormat[12], "junk", 4);
  Bytes noData = wave({}, some);
  std::memcpy(&noData[36], "junk", 4);
  Bytes shortFormat = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  // The eight bytes give encoding 1, one channel and 0x1F40 = 8000 Hz, and stop before the block
  // size and the bits.
  putChunk(shortFormat, "fmt ", {1, 0, 1, 0, 0x40, 0x1F, 0, 0}, 8);
  putChunk(shortFormat, "data", some, 4);
  struct Case {
    const char* name;
    Bytes bytes;
    std::string reason;
  } cases[] = {
      {"empty", {}, "It is not a wave sound."},
      {"MP3 named .wav",
       {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0, 0xFF, 0xFB, 0x90, 0x64},
       "It is not a wave sound."},
      {"Ogg named .wav", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "It is not a wave sound."},
      {"RIFF of another kind",
       {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '},
       "It is not a wave sound."},
      {"no format", noFormat, "It has no sound format."},
      {"no data", noData, "It holds no sound."},
      {"format cut short", shortFormat, "Its sound format is cut short."},
      {"extensible cut short", wave({0xFFFE, 1, 8000, 2, 16, {22, 0}}, some),
       "Its sound format is cut short."},
      {"GSM", wave({0x31, 1, 8000, 65, 0}, some),
       "Its sound encoding (GSM 6.10) is not one this game plays."},
      {"MP3 in a WAVE", wave({0x55, 2, 44100, 1, 0}, some),
       "Its sound encoding (MPEG Layer 3) is not one this game plays."},
      {"unknown encoding", wave({0x1234, 1, 8000, 2, 16}, some),
       "Its sound encoding (4660) is not one this game plays."},
      {"extensible of another kind", wave({0xFFFE, 1, 8000, 2, 16, otherGuid}, some),
       "Its sound encoding (an extensible format of another kind) is not one this game plays."},
      {"extensible GSM", wave({0xFFFE, 1, 8000, 2, 16, extensible(0x31, 16, 0)}, some),
       "Its sound encoding (GSM 6.10) is not one this game plays."},
      {"no channels", wave({1, 0, 8000, 2, 16}, some), "Its sound format describes no sound."},
      {"no rate", wave({1, 1, 0, 2, 16}, some), "Its sound format describes no sound."},
      {"nine channels", wave({1, 9, 8000, 18, 16}, some), "It has 9 channels; this game plays 1 to 8."},
      {"65535 channels", wave({1, 65535, 8000, 2, 16}, some),
       "It has 65535 channels; this game plays 1 to 8."},
      {"4 kHz", wave({1, 1, 4000, 2, 16}, some), "Its sample rate (4000 Hz) is not one this game plays."},
      {"384 kHz", wave({1, 1, 384000, 2, 16}, some),
       "Its sample rate (384000 Hz) is not one this game plays."},
      {"absurd rate", wave({1, 1, 0xFFFFFFFF, 2, 16}, some),
       "Its sample rate (4294967295 Hz) is not one this game plays."},
      {"PCM of no bits", wave({1, 1, 8000, 2, 0}, some),
       "Its sample size (0 bits) is not one this game plays."},
      {"PCM of 40 bits", wave({1, 1, 8000, 5, 40}, some),
       "Its sample size (40 bits) is not one this game plays."},
      {"16-bit float", wave({3, 1, 8000, 2, 16}, some),
       "Its sample size (16 bits) is not one this game plays."},
      {"16-bit mu-law", wave({7, 1, 8000, 2, 16}, some),
       "Its sample size (16 bits) is not one this game plays."},
      {"3-bit IMA ADPCM", wave({0x11, 1, 8000, 256, 3}, some),
       "Its sample size (3 bits) is not one this game plays."},
      {"IMA ADPCM of empty blocks", wave({0x11, 2, 8000, 0, 4}, some),
       "Its sound format describes no sound."},
      {"MS ADPCM blocks shorter than their header", wave({2, 2, 8000, 13, 4}, some),
       "Its sound format describes no sound."},
  };
  // The texts also fix which check speaks first: the GSM case has 0 bits, yet it is refused for
  // its encoding. The MS ADPCM case needs 7 header bytes per channel, 14 for two, and its blocks
  // have 13.
  for (const Case& c : cases) EXPECT_EQ(refusal(c.bytes), cannotPlay(c.reason)) << c.name;
}

TEST(WaveReader, ASoundLargerThanTheLimitOnceDecodedIsRefusedBeforeItIsMade) {
  // 17 MiB of IMA ADPCM are some 68 MiB of 16-bit sound.
  const FormatFields ima{0x11, 1, 8000, 1024, 4, {2, 0, 0xF9, 0x07}};
  EXPECT_EQ(refusal(wave(ima, Bytes(17u << 20, 0))), cannotPlay("It is larger than 64 MiB."));
  // The limit counts the sound as played: 40 MiB of eight channels are 10 MiB of stereo.
  const FormatFields eight{1, 8, 8000, 16, 16};
  // 40 MiB at 16 bytes a frame are 2621440 frames. Two samples each make 5242880, which is the
  // byte count divided by 8.
  EXPECT_EQ(decodeWave(wave(eight, Bytes(40u << 20, 0)), "x.wav").samples.size(), (40u << 20) / 8);
}
