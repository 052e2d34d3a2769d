// The browser's JPEG header check against the desktop's decoder: every picture the check refuses,
// the decoder refuses with the same error number, and the reverse for faults of the header.
#include "core/jpeg_header.h"

#include <gtest/gtest.h>
#include <jerror.h>

#include <string>
#include <vector>

#include "art/kit/jpeg_writer.h"
#include "core/errors.h"
#include "desktop/services/jpeg_loader.h"
#include "tests/support/exif_block.h"
#include "tests/support/media_samples.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Both readers get the same name, because the refusal for size quotes it and the messages are
// compared whole.
const std::string kName = "Bin/Image/7.jpg";

// What a reader says of the bytes: its error message, or "" when it takes them.
template <class Read>
std::string verdict(const Read& read) {
  // PictureError arrives through this handler as well: the "JPEG error #" texts checked further
  // down come from here. An exception outside FileError is not turned into a verdict and fails the
  // test.
  try {
    read();
    return "";
  } catch (const FileError& e) {
    return e.what();
  }
}

std::string decoderVerdict(const Bytes& jpeg) {
  // This decodes the picture in full at 32 x 32, whereas the header check stops short of the
  // pixels. The two can therefore agree only on faults that the decoder reports as errors, not on
  // image data it merely patches up.
  return verdict([&] { decodeJpeg(jpeg, 32, 32, kName); });
}
std::string headerVerdict(const Bytes& jpeg) {
  return verdict([&] { checkJpegHeader(jpeg, kName); });
}

// The cases below are copies of these three pictures with a few bytes changed; the helpers take
// their picture by value, so the originals stay intact.
const Bytes kBaseline = encodeJpeg(quadrantImage(32, 32));
const Bytes kProgressive = encodeJpeg(quadrantImage(32, 32), {.progressive = true});
const Bytes kFullColourProgressive =
    encodeJpeg(quadrantImage(32, 32), {.progressive = true, .fullColorResolution = true});

// The offset of the first segment with this marker, found by walking the segments from SOI.
std::size_t segment(const Bytes& jpeg, int marker) {
  // Offset 2 is just past SOI, which has no length.
  std::size_t at = 2;
  while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
    if (jpeg[at + 1] == marker) return at;
    // The length is stored high byte first and counts its own two bytes but not the marker's two,
    // so a segment of length 67 moves the offset by 69. The walk cannot cross image data, so it
    // finds only what stands up to the first scan.
    at += 2 + (jpeg[at + 2] << 8 | jpeg[at + 3]);
  }
  ADD_FAILURE() << "no marker " << std::hex << marker;
  return 0;
}

// The picture with the byte `offset` bytes past the marker's 0xFF set to value.
Bytes patched(Bytes jpeg, int marker, std::size_t offset, unsigned char value) {
  // Offset 1 is the marker code, 2 and 3 the length, 4 the first byte of content. In a frame
  // header that makes 4 the sample precision, 5 the height, 7 the width, 9 the component count,
  // and 11 and 14 the sampling of the first and second components.
  jpeg.at(segment(jpeg, marker) + offset) = value;
  return jpeg;
}
Bytes patched16(Bytes jpeg, int marker, std::size_t offset, int value) {
  // High byte first, as JPEG stores its numbers: a width of 65501 is written as 0xFF, 0xDD. The
  // second call searches for the marker again, so offset must be 2 or more, or the first write
  // could hide it.
  jpeg = patched(jpeg, marker, offset, static_cast<unsigned char>(value >> 8));
  return patched(jpeg, marker, offset + 1, static_cast<unsigned char>(value & 0xFF));
}
Bytes inserted(Bytes jpeg, int beforeMarker, const Bytes& bytes) {
  // The bytes go in front of the marker's 0xFF. Later segments move, which does no harm because
  // each helper searches for its marker afresh.
  const auto at = jpeg.begin() + static_cast<std::ptrdiff_t>(segment(jpeg, beforeMarker));
  jpeg.insert(at, bytes.begin(), bytes.end());
  return jpeg;
}
Bytes cut(Bytes jpeg, std::size_t size) {
  jpeg.resize(size);
  return jpeg;
}

constexpr int SOF0 = 0xC0, SOF2 = 0xC2, DHT = 0xC4, SOS = 0xDA, DQT = 0xDB;

struct HeaderCase {
  const char* name;
  Bytes jpeg;
};

}  // namespace

TEST(JpegHeader, ErrorNumbersAreTheDecodersOwn) {
  // jerror.h numbers its messages by their place in a list, so a decoder with a different list
  // would shift them. The browser's check has its own constants, and this table ties each one to
  // the decoder's.
  const std::pair<int, int> numbers[] = {
      {kJpegBadComponentId, JERR_BAD_COMPONENT_ID},
      {kJpegBadHuffTable, JERR_BAD_HUFF_TABLE},
      {kJpegBadLength, JERR_BAD_LENGTH},
      {kJpegBadPrecision, JERR_BAD_PRECISION},
      {kJpegBadSampling, JERR_BAD_SAMPLING},
      {kJpegComponentCount, JERR_COMPONENT_COUNT},
      {kJpegConversionNotImpl, JERR_CONVERSION_NOTIMPL},
      {kJpegFractSampleNotImpl, JERR_FRACT_SAMPLE_NOTIMPL},
      {kJpegDacIndex, JERR_DAC_INDEX},
      {kJpegDacValue, JERR_DAC_VALUE},
      {kJpegDhtIndex, JERR_DHT_INDEX},
      {kJpegDqtIndex, JERR_DQT_INDEX},
      {kJpegEmptyImage, JERR_EMPTY_IMAGE},
      {kJpegImageTooBig, JERR_IMAGE_TOO_BIG},
      {kJpegInputEmpty, JERR_INPUT_EMPTY},
      {kJpegNoBackingStore, JERR_NO_BACKING_STORE},
      {kJpegNoImage, JERR_NO_IMAGE},
      {kJpegNoQuantTable, JERR_NO_QUANT_TABLE},
      {kJpegNoSoi, JERR_NO_SOI},
      {kJpegSofDuplicate, JERR_SOF_DUPLICATE},
      {kJpegSofNoSos, JERR_SOF_NO_SOS},
      {kJpegSofUnsupported, JERR_SOF_UNSUPPORTED},
      {kJpegSoiDuplicate, JERR_SOI_DUPLICATE},
      {kJpegSosNoSof, JERR_SOS_NO_SOF},
      {kJpegUnknownMarker, JERR_UNKNOWN_MARKER},
  };
  for (const auto& [ours, decoders] : numbers) EXPECT_EQ(ours, decoders);
}

TEST(JpegHeader, RefusesExactlyWhatTheDecoderRefusesAndWithTheSameNumber) {
  // Most rows break one field. Three components need a frame length of 8 + 3 x 3 = 17, so 18 does
  // not fit, while 14 goes with two. Changing a marker to 0xFE turns its segment into a comment,
  // and 0xE5 into application data; both are skipped by their length, so the table or frame
  // vanishes without moving a byte. Sampling 0x44 alone asks for 4 x 4 = 16 blocks, above the ten
  // an MCU may have.
  const std::vector<HeaderCase> cases = {
      {"baseline", kBaseline},
      {"progressive", kProgressive},
      {"gray", encodeJpeg(quadrantImage(24, 16), {.grayscale = true})},
      {"cut in its image data", cut(kBaseline, kBaseline.size() / 2 + 200)},
      {"claiming 65,500 x 65,500", claimSize(kBaseline, 65500, 65500)},
      {"progressive, claiming 65,500 x 65,500", claimSize(kProgressive, 65500, 65500)},
      {"progressive, claiming 6,000 x 6,000", claimSize(kProgressive, 6000, 6000)},
      {"progressive in full colour, claiming 7,000 x 7,000", claimSize(kFullColourProgressive, 7000, 7000)},
      {"claiming 8,000 x 8,000: as large as any view decodes", claimSize(kBaseline, 8000, 8000)},
      {"claiming 8,000 x 8,001: larger", claimSize(kBaseline, 8000, 8001)},
      {"progressive, claiming 8,000 x 8,001", claimSize(kProgressive, 8000, 8001)},
      {"an EXIF block cut short by the end of the file",
       cut(withSegment(kBaseline, app1Segment(exifBlock(6))), 40)},
      {"empty", {}},
      {"a PNG", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'}},
      {"one byte", {0xFF}},
      {"SOI alone", {0xFF, 0xD8}},
      {"cut in a table", cut(kBaseline, segment(kBaseline, DQT) + 30)},
      {"cut in the frame header", cut(kBaseline, segment(kBaseline, SOF0) + 7)},
      {"cut after the frame header", cut(kBaseline, segment(kBaseline, DHT))},
      {"12-bit samples", patched(kBaseline, SOF0, 4, 12)},
      {"no width", patched16(kBaseline, SOF0, 7, 0)},
      {"wider than the decoder takes", patched16(kBaseline, SOF0, 7, 65501)},
      {"taller than the decoder takes", patched16(kBaseline, SOF0, 5, 65535)},
      {"a frame length that does not fit", patched16(kBaseline, SOF0, 2, 18)},
      {"no sampling factor", patched(kBaseline, SOF0, 11, 0x01)},
      {"a lossless frame", patched(kBaseline, SOF0, 1, 0xC3)},
      {"a reserved frame type", patched(kBaseline, SOF0, 1, 0xC8)},
      {"a hierarchical progressive frame", patched(kProgressive, SOF2, 1, 0xC6)},
      {"two frames", inserted(kBaseline, DHT, {0xFF, 0xC0, 0, 11, 8, 0, 8, 0, 8, 1, 1, 0x11, 0})},
      {"two SOIs", inserted(kBaseline, DQT, {0xFF, 0xD8})},
      {"an unknown marker", inserted(kBaseline, DQT, {0xFF, 0xF0, 0, 2})},
      {"a restart marker before the tables", inserted(kBaseline, DQT, {0xFF, 0xD3})},
      {"fill bytes and junk before a marker", inserted(kBaseline, DQT, {0x12, 0x34, 0xFF, 0xFF})},
      {"a comment of length 0", inserted(kBaseline, DQT, {0xFF, 0xFE, 0, 0})},
      {"a restart interval of the wrong length", inserted(kBaseline, SOS, {0xFF, 0xDD, 0, 5, 0, 1, 0})},
      {"a restart interval", inserted(kBaseline, SOS, {0xFF, 0xDD, 0, 4, 0, 1})},
      {"arithmetic conditioning", inserted(kBaseline, SOS, {0xFF, 0xCC, 0, 6, 0x01, 0x52, 0x11, 5})},
      {"arithmetic conditioning bounds crossed", inserted(kBaseline, SOS, {0xFF, 0xCC, 0, 4, 0x01, 0x25})},
      {"arithmetic conditioning of table 32", inserted(kBaseline, SOS, {0xFF, 0xCC, 0, 4, 0x20, 0x11})},
      {"arithmetic conditioning of odd length", inserted(kBaseline, SOS, {0xFF, 0xCC, 0, 5, 0x01, 0x11, 0})},
      {"a scan before its frame", patched(kBaseline, SOF0, 1, 0xE5)},
      {"a quantization table numbered 5", patched(kBaseline, DQT, 4, 0x05)},
      {"a quantization table of 16-bit values cut short", patched(kBaseline, DQT, 4, 0x10)},
      {"no quantization table", patched(kBaseline, DQT, 1, 0xFE)},
      {"a Huffman table numbered 5", patched(kBaseline, DHT, 4, 0x05)},
      {"a Huffman table counting more codes than it holds", patched(kBaseline, DHT, 5, 0xFF)},
      {"a Huffman segment one byte long", patched16(kBaseline, DHT, 2, 3)},
      {"no Huffman tables", patched(kBaseline, DHT, 1, 0xFE)},
      {"a scan of a component not in the frame", patched(kBaseline, SOS, 5, 0x77)},
      {"a scan of no components", patched(kBaseline, SOS, 4, 0)},
      {"an MCU of more than ten blocks", patched(kBaseline, SOF0, 14, 0x44)},
      {"sampled three times across beside twice", patched(kBaseline, SOF0, 14, 0x31)},
      {"two colour components", patched(patched16(kBaseline, SOF0, 2, 14), SOF0, 9, 2)},
      {"a progressive DC scan with a spectral band", patched(kProgressive, SOS, 11, 5)},
      {"a progressive scan of approximation bits that do not follow", patched(kProgressive, SOS, 12, 0x30)},
      {"a scan naming one component twice", patched(kBaseline, SOS, 7, 1)},
      {"a scan naming its last component twice", patched(kBaseline, SOS, 7, 3)},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Two empty verdicts count as agreement too, so the sound pictures guard against a check that
    // refuses too much. A row does not say which verdict is right; the next two tests pin some of
    // them down.
    EXPECT_EQ(headerVerdict(c.jpeg), decoderVerdict(c.jpeg));
  }
}

TEST(JpegHeader, TheBadFilesOfTheBinFolderGetTheirNumbers) {
  EXPECT_EQ(headerVerdict({}), "JPEG error #" + std::to_string(JERR_INPUT_EMPTY));
  EXPECT_EQ(headerVerdict({0x89, 'P', 'N', 'G'}), "JPEG error #" + std::to_string(JERR_NO_SOI));
  // 7000 x 7000 is 49 million pixels, within the size limit. The refusal is about memory: a
  // progressive picture needs the coefficients of the whole image kept until its scans are in.
  EXPECT_EQ(headerVerdict(claimSize(kFullColourProgressive, 7000, 7000)),
            "JPEG error #" + std::to_string(JERR_NO_BACKING_STORE));
}

TEST(JpegHeader, APictureTooLargeForAnyViewIsRefusedNamingTheFile) {
  // 65500 is the longest side the decoder takes, so the sides pass and the pixel count is what
  // refuses the picture.
  EXPECT_EQ(headerVerdict(claimSize(kBaseline, 65500, 65500)),
            "Cannot show file \"Bin/Image/7.jpg\". Its picture of 65500 x 65500 pixels is larger than 64 "
            "megapixels.");
  // 8000 x 8000 is exactly 64,000,000 pixels, so the limit itself is still allowed.
  EXPECT_EQ(headerVerdict(claimSize(kBaseline, 8000, 8000)), "");
}

// The orientation the header check reads is the one the desktop's decoder turns the picture by:
// a picture of a red left half, seen turned a quarter, has red on top or at the bottom.
TEST(JpegHeader, ReadsTheOrientationOfTheFirstExifBlock) {
  const Bytes leftRed = encodeJpeg(paintedImage(32, 16, [](int x, int) {
    return x < 16 ? Rgb{255, 0, 0} : Rgb{0, 0, 255};
  }));
  // XMP shares the APP1 marker with EXIF, so the reader must tell them apart by the text the block
  // opens with.
  const Bytes xmp = app1Segment({'h', 't', 't', 'p', ':', '/', '/', 'n', 's', '.', 0});
  struct Case {
    const char* name;
    Bytes jpeg;
    int orientation;
  };
  // The segment added last comes first in the file: in the row with two EXIF blocks, 8 stands
  // before 6 and wins. An orientation outside 1 to 8, a damaged block or an impossible length
  // falls back to 1, upright, and the picture is not refused.
  const Case cases[] = {
      {"no EXIF block", leftRed, 1},
      {"a camera's block, Intel order", withSegment(leftRed, app1Segment(exifBlock(6))), 6},
      {"a camera's block, Motorola order", withSegment(leftRed, app1Segment(exifBlock(8, true))), 8},
      {"an XMP block before it", withSegment(withSegment(leftRed, app1Segment(exifBlock(6))), xmp), 6},
      {"a second EXIF block after it",
       withSegment(withSegment(leftRed, app1Segment(exifBlock(6))), app1Segment(exifBlock(8))), 8},
      {"an absurd orientation", withSegment(leftRed, app1Segment(exifBlock(9))), 1},
      {"a broken block", withSegment(leftRed, app1Segment(cut(exifBlock(6), 20))), 1},
      {"a block with a length that cannot be", withSegment(leftRed, {0xFF, 0xE1, 0, 1}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const JpegHeader header = checkJpegHeader(c.jpeg, kName);
    EXPECT_EQ(header.orientation, c.orientation);
    // Where the value lies in the file, for a browser that must be told the picture is upright.
    ASSERT_EQ(header.orientationAt != 0, c.orientation != 1);
    // Offset 0 holds SOI, so it can stand for "no orientation found".
    if (header.orientationAt != 0) {
      // The value takes two bytes. In Motorola order 8 is stored as 0, 8, so the byte to compare
      // is the second; in Intel order it is the first.
      EXPECT_EQ(c.jpeg.at(header.orientationAt + (header.orientationBigEndian ? 1 : 0)), c.orientation);
    }
    const BitmapPtr seen = decodeJpeg(c.jpeg, 16, 16, kName);
    // Column 8 is the middle of the 16-pixel width, where an upright picture passes from red to
    // blue. Its top and bottom look alike there, so neither flag below can be set unless the
    // picture was turned.
    const std::uint8_t* top = seen->pixel(8, 0);
    const std::uint8_t* bottom = seen->pixel(8, 15);
    // The bounds of 200 and 60 leave room for the loss of JPEG coding and for scaling.
    const bool redOnTop = top[0] > 200 && top[2] < 60 && bottom[0] < 60;
    const bool redBelow = bottom[0] > 200 && bottom[2] < 60 && top[0] < 60;
    // Orientation 6 turns the picture clockwise, which brings the left side to the top; 8 turns it
    // the other way and brings it to the bottom. For orientation 1 both flags must be false.
    EXPECT_EQ(redOnTop, c.orientation == 6);
    EXPECT_EQ(redBelow, c.orientation == 8);
  }
}

// A start refused once it ran out is judged again on more of the file; a whole file, a start that
// passes, or one refused before its end (no more can change that) is never read further.
TEST(JpegHeader, AStartCutShortIsJudgedOnMoreOfTheFile) {
  // Too short for SOI and the frame header of three components, which take 2 + 19 = 21 bytes, so
  // the size cannot be known yet.
  const Bytes cutStart = cut(kBaseline, 20);
  const Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  struct Case {
    const char* what;
    Bytes start;
    bool whole;
    Bytes more;
    bool passes;
    int reads;
  } cases[] = {
      {"a start cut, the file good", cutStart, false, kBaseline, true, 1},
      {"a start cut, the file as cut", cutStart, false, cutStart, false, 1},
      {"the whole file, cut short", cutStart, true, kBaseline, false, 0},
      {"a start refused before its end", png, false, kBaseline, false, 0},
      {"a start that passes", kBaseline, false, kBaseline, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int reads = 0;
    const auto readMore = [&] {
      ++reads;
      // This hands back the file from its beginning, not just the bytes after the start. In the
      // second row it is no longer than before, and the check must give up after that one read.
      return c.more;
    };
    if (c.passes) {
      // The width comes from the picture's own header, which shows that the longer data was really
      // judged.
      EXPECT_EQ(checkJpegHeaderOfStart(c.start, c.whole, readMore, "a.jpg").width, 32);
    } else {
      EXPECT_THROW(checkJpegHeaderOfStart(c.start, c.whole, readMore, "a.jpg"), PictureError);
    }
    // Checked after both branches, so that a refusal has its reads counted as well.
    EXPECT_EQ(reads, c.reads);
  }
}
