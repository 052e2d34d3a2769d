// The PNG writer read back by Qt: every pixel as written, with and without alpha, whatever the row filters.
#include "art/kit/png_writer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <ostream>
#include <random>
#include <stdexcept>

namespace {

// Encodes pictures with encodePng and lets Qt decode the bytes, so the writer is judged by an
// independent PNG reader. makeImage builds a repeatable picture from a seed, PngRoundTrip writes
// it, reads it back and compares size, alpha channel and pixels, and a plain test feeds in
// pictures whose arrays don't fit their size. The Case table supplies the sizes.
Image makeImage(int width, int height, bool withAlpha, unsigned seed) {
  Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3), {}};
  std::mt19937 random(seed);
  // Smooth runs and noise side by side, so that every filter is the best one for some row.
  for (std::size_t i = 0; i < image.rgb.size(); ++i) {
    // i / 3 / width is the row, so rows 0, 3, 6 and so on are noise and the others a ramp. At
    // width 37, row 1 starts at i = 111, and 777 cut to a byte is 9.
    image.rgb[i] =
        (i / 3 / width) % 3 == 0 ? static_cast<std::uint8_t>(random()) : static_cast<std::uint8_t>(i * 7);
  }
  if (withAlpha) {
    // One alpha byte per pixel; an opaque picture leaves the array empty.
    image.alpha.resize(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < image.alpha.size(); ++i) image.alpha[i] = static_cast<std::uint8_t>(random());
  }
  return image;
}

struct Case {
  const char* what;
  int width, height;
  bool withAlpha;
};

// Names the case in the test's name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class PngRoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(PngRoundTrip, QtReadsBackEveryPixel) {
  const Case c = GetParam();
  const Image image =
      makeImage(c.width, c.height, c.withAlpha, static_cast<unsigned>(c.width * 31 + c.height));
  const std::vector<unsigned char> png = encodePng(image);

  QImage read;
  ASSERT_TRUE(read.loadFromData(png.data(), static_cast<int>(png.size()), "PNG")) << c.what;
  ASSERT_EQ(read.width(), c.width);
  ASSERT_EQ(read.height(), c.height);
  // Asked before the conversion below, because Format_ARGB32 has an alpha channel whatever the
  // file held.
  EXPECT_EQ(read.hasAlphaChannel(), c.withAlpha);
  // This format isn't premultiplied, so colours under a low alpha compare exactly.
  read = read.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const std::size_t pixel = static_cast<std::size_t>(y) * c.width + x;
      const QRgb got = read.pixel(x, y);
      const std::uint8_t* rgb = &image.rgb[pixel * 3];
      const int alpha = c.withAlpha ? image.alpha[pixel] : 255;
      ASSERT_EQ(got, qRgba(rgb[0], rgb[1], rgb[2], alpha)) << c.what << " at " << x << "," << y;
    }
  }
}

// At width 1 no pixel has a left neighbour, and a single pixel has none above either; there PNG's
// filters predict from zeros.
INSTANTIATE_TEST_SUITE_P(Pictures, PngRoundTrip,
                         ::testing::Values(Case{"one opaque pixel", 1, 1, false},
                                           Case{"one translucent pixel", 1, 1, true},
                                           Case{"a tall strip", 1, 40, true},
                                           Case{"an odd width, opaque", 37, 23, false},
                                           Case{"an odd width, with alpha", 37, 23, true},
                                           Case{"an icon's size", 256, 256, true}));

TEST(PngWriter, RefusesAnInconsistentPicture) {
  // A 2 x 2 picture takes 12 colour bytes and, if it has alpha, 4 alpha bytes. The 0 x 0 one has
  // matching lengths, so only its emptiness can be refused.
  const Image cases[] = {
      {0, 0, {}, {}},                                 // empty
      {2, 2, std::vector<std::uint8_t>(11), {}},      // a colour byte short
      {2, 2, std::vector<std::uint8_t>(12), {1, 2}},  // alpha for half the pixels
  };
  for (const Image& image : cases) {
    EXPECT_THROW(encodePng(image), std::invalid_argument) << image.width << "x" << image.height;
  }
}

}  // namespace
