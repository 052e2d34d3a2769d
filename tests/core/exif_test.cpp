// Photos stand as they were taken: the EXIF orientation read from a camera's block in either byte
// order, broken blocks ignored, and the resampler turning and mirroring the picture it scales.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/exif_orientation.h"
#include "core/resampler.h"
#include "tests/support/exif_block.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}
Bytes set(Bytes bytes, std::size_t at, std::initializer_list<unsigned char> values) {
  for (const unsigned char v : values) bytes.at(at++) = v;
  return bytes;
}

// Offsets in a little-endian camera block: 6 signature, 8 TIFF header, 2 entry count; the
// orientation is the second entry.
constexpr std::size_t kTiff = 6, kOrientationEntry = kTiff + 8 + 2 + 12;

}  // namespace

TEST(ExifOrientation, IsReadInEitherByteOrder) {
  for (const bool bigEndian : {false, true}) {
    for (int orientation = 1; orientation <= 8; ++orientation) {
      SCOPED_TRACE(std::string(bigEndian ? "Motorola" : "Intel") + " order, " + std::to_string(orientation));
      const Bytes block = exifBlock(orientation, bigEndian);
      const ExifOrientationTag tag = exifOrientation(block);
      EXPECT_EQ(tag.orientation, orientation);
      // Where the value lies, for a decoder that must be told the picture is upright.
      EXPECT_EQ(tag.bigEndian, bigEndian);
      EXPECT_EQ(block.at(tag.valueAt + (bigEndian ? 1 : 0)), orientation);
      EXPECT_EQ(block.at(tag.valueAt + (bigEndian ? 0 : 1)), 0);
    }
  }
}

TEST(ExifOrientation, ABlockThatSaysNothingUsableLeavesThePictureAsStored) {
  const Bytes block = exifBlock(6);
  struct Case {
    const char* name;
    Bytes app1;
    int orientation;
  };
  const Case cases[] = {
      {"not an EXIF block: JFIF", {'J', 'F', 'I', 'F', 0, 1, 2}, 0},
      {"not an EXIF block: XMP", {'h', 't', 't', 'p', ':', '/', '/', 'n', 's', '.'}, 0},
      {"not an EXIF block: empty", {}, 0},
      {"the signature alone", cut(block, kTiff), kAsStored},
      {"cut in the TIFF header", cut(block, kTiff + 5), kAsStored},
      {"cut before the orientation's value", cut(block, kOrientationEntry + 9), kAsStored},
      {"an unknown byte order", set(block, kTiff, {'I', 'M'}), kAsStored},
      {"not TIFF's number 42", set(block, kTiff + 2, {43}), kAsStored},
      {"the IFD past the block's end", set(block, kTiff + 4, {0xF0, 0, 0, 0}), kAsStored},
      {"the IFD at the largest offset", set(block, kTiff + 4, {0xFF, 0xFF, 0xFF, 0xFF}), kAsStored},
      {"more entries counted than the block holds",
       set(cut(block, kOrientationEntry), kTiff + 8, {0xFF, 0xFF}), kAsStored},
      {"no orientation entry", exifPayload({{0x0128, 3, 1, 2}}, false), kAsStored},
      {"orientation 0", exifPayload({{0x0112, 3, 1, 0}}, false), kAsStored},
      {"orientation 9", exifPayload({{0x0112, 3, 1, 9}}, true), kAsStored},
      {"orientation 65535", exifPayload({{0x0112, 3, 1, 0xFFFF}}, false), kAsStored},
      {"orientation as a 32-bit value", exifPayload({{0x0112, 4, 1, 6}}, false), kAsStored},
      {"two orientations in one entry", exifPayload({{0x0112, 3, 2, 6}}, false), kAsStored},
  };
  for (const Case& c : cases) {
    const ExifOrientationTag tag = exifOrientation(c.app1);
    EXPECT_EQ(tag.orientation, c.orientation) << c.name;
    EXPECT_EQ(tag.valueAt, 0u) << c.name;
  }
}

namespace {

using Rgb3 = std::array<std::uint8_t, 3>;
constexpr Rgb3 kRed = {255, 0, 0}, kGreen = {0, 255, 0}, kBlue = {0, 0, 255}, kYellow = {255, 255, 0};

// A stored picture of four quadrants, red and green on top, blue and yellow below, streamed
// through the resampler to be seen at width x height.
BitmapPtr resampledQuadrants(int storedWidth, int storedHeight, int width, int height, int orientation) {
  Resampler resampler(storedWidth, storedHeight, width, height, orientation);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(storedWidth) * 3);
  for (int y = 0; y < storedHeight; ++y) {
    for (int x = 0; x < storedWidth; ++x) {
      const bool right = x >= storedWidth / 2, below = y >= storedHeight / 2;
      const Rgb3& c = below ? (right ? kYellow : kBlue) : (right ? kGreen : kRed);
      std::copy(c.begin(), c.end(), row.begin() + x * 3);
    }
    resampler.addRow(row.data());
  }
  return resampler.picture();
}

Rgb3 at(const Bitmap& b, int x, int y) {
  const std::uint8_t* p = b.pixel(x, y);
  return {p[0], p[1], p[2]};
}

}  // namespace

TEST(ExifOrientation, TheResamplerShowsThePictureTurnedAndMirroredAtTheSizeAsked) {
  const Rgb3 stored[] = {kRed, kGreen, kBlue, kYellow};  // by corner
  // A wide stored picture, seen scaled to a tall size (proportions not kept), and seen at its own
  // size once turned, where rows are copied unscaled.
  struct Size {
    int width, height;
  };
  for (int orientation = 1; orientation <= 8; ++orientation) {
    const bool sideways = orientation >= 5;
    for (const Size seen : {Size{6, 10}, sideways ? Size{4, 8} : Size{8, 4}}) {
      SCOPED_TRACE("orientation " + std::to_string(orientation) + " seen at " + std::to_string(seen.width) +
                   " x " + std::to_string(seen.height));
      const BitmapPtr b = resampledQuadrants(8, 4, seen.width, seen.height, orientation);
      ASSERT_EQ(b->Width, seen.width);
      ASSERT_EQ(b->Height, seen.height);
      ASSERT_EQ(b->Rgb.size(), static_cast<std::size_t>(seen.width) * seen.height * 3);
      const std::array<int, 4>& corner = kSeenCorners[orientation];
      EXPECT_EQ(at(*b, 0, 0), stored[corner[0]]);
      EXPECT_EQ(at(*b, seen.width - 1, 0), stored[corner[1]]);
      EXPECT_EQ(at(*b, 0, seen.height - 1), stored[corner[2]]);
      EXPECT_EQ(at(*b, seen.width - 1, seen.height - 1), stored[corner[3]]);
    }
  }
}
