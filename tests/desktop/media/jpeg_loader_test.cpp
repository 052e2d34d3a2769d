// The JPEG loader on real libjpeg: the DCT scale it picks, resampling, colour spaces and errors.
#include "desktop/services/jpeg_loader.h"

#include <gtest/gtest.h>
#include <jerror.h>  // the decoder's error numbers

#include <cstdlib>
#include <string>
#include <vector>

#include "art/kit/jpeg_writer.h"
#include "core/errors.h"
#include "game_fixture.h"
#include "tests/support/exif_block.h"
#include "tests/support/media_samples.h"

namespace {

// JPEG keeps flat colours within a few levels.
constexpr int kTolerance = 8;

::testing::AssertionResult colourNear(const Bitmap& b, int x, int y, Rgb want) {
  const std::uint8_t* p = b.pixel(x, y);
  if (std::abs(p[0] - want.r) <= kTolerance && std::abs(p[1] - want.g) <= kTolerance &&
      std::abs(p[2] - want.b) <= kTolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "pixel (" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1]) << "," << int(p[2])
         << ", not " << int(want.r) << "," << int(want.g) << "," << int(want.b);
}

Image flatImage(int width, int height, Rgb colour) {
  return paintedImage(width, height, [colour](int, int) { return colour; });
}

std::string jpegError(int code) { return "JPEG error #" + std::to_string(code); }

const std::string kName = "Bin/Image/7.jpg";

}  // namespace

TEST(ChooseScaleNum, PicksTheSmallestDctScaleThatStillCoversTheTarget) {
  struct Case {
    int srcWidth, srcHeight, dstWidth, dstHeight, num;
  } cases[] = {
      {4000, 3000, 320, 320, 1},    // 500 x 375
      {65500, 65500, 320, 320, 1},  // 8188 x 8188
      {2560, 2560, 320, 320, 1},    // exactly 320
      {2553, 2553, 320, 320, 1},    // 319.1 rounds up to 320, as the decoder rounds
      {2552, 2552, 320, 320, 2},    // 319 falls short
      {640, 200, 320, 320, 13},     // the short side decides: 200 * 13/8 = 325
      {320, 320, 320, 320, 8},      // already the size
      {319, 4000, 320, 320, 9},     // one pixel narrow needs a scale above 1
      {4000, 3000, 640, 640, 2},    // a dense screen wants more
      {100, 100, 320, 320, 16},     // nothing covers: the largest
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chooseScaleNum(c.srcWidth, c.srcHeight, c.dstWidth, c.dstHeight), c.num)
        << c.srcWidth << " x " << c.srcHeight << " to " << c.dstWidth << " x " << c.dstHeight;
  }
}

// Shrinking, enlarging and both at once: each quadrant must land in the same quadrant of the
// output, whatever the shape, so axes, orientation and colour order are kept.
TEST(DecodeJpeg, FillsTheWholeTargetWithoutKeepingProportions) {
  struct Case {
    int srcWidth, srcHeight, dstWidth, dstHeight;
  } cases[] = {
      {640, 200, 320, 320},    // wide, scale 13/8 then shrunk
      {4000, 100, 320, 320},   // very wide: shrunk across, enlarged down
      {40, 30, 320, 320},      // tiny: enlarged both ways
      {320, 320, 320, 320},    // the size shown
      {2560, 1920, 320, 320},  // decoded at 1/8 to 320 x 240
      {640, 200, 640, 640},    // a dense screen's size
      {500, 500, 300, 120},    // a target of another shape
  };
  const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, yellow{255, 255, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.srcWidth) + " x " + std::to_string(c.srcHeight) + " to " +
                 std::to_string(c.dstWidth) + " x " + std::to_string(c.dstHeight));
    const BitmapPtr b =
        decodeJpeg(encodeJpeg(quadrantImage(c.srcWidth, c.srcHeight)), c.dstWidth, c.dstHeight, kName);
    ASSERT_EQ(b->Width, c.dstWidth);
    ASSERT_EQ(b->Height, c.dstHeight);
    ASSERT_EQ(b->Rgb.size(), static_cast<std::size_t>(c.dstWidth) * c.dstHeight * 3);
    const int right = c.dstWidth - 1, bottom = c.dstHeight - 1;
    EXPECT_TRUE(colourNear(*b, 0, 0, red));
    EXPECT_TRUE(colourNear(*b, right, 0, green));
    EXPECT_TRUE(colourNear(*b, 0, bottom, blue));
    EXPECT_TRUE(colourNear(*b, right, bottom, yellow));
    EXPECT_TRUE(colourNear(*b, c.dstWidth / 4, c.dstHeight / 4, red));
    EXPECT_TRUE(colourNear(*b, c.dstWidth * 3 / 4, c.dstHeight * 3 / 4, yellow));
  }
}

// A photo stored as its camera's sensor saw it stands as its EXIF block says, scaled to the size
// asked; stored on its side, it is decoded at the DCT scale its turned size needs.
TEST(DecodeJpeg, StandsAPhotoAsItsExifBlockSays) {
  const Rgb stored[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};  // by corner
  const std::vector<unsigned char> photo = encodeJpeg(quadrantImage(2560, 1280));
  for (int orientation = 1; orientation <= 8; ++orientation) {
    for (const bool bigEndian : {false, true}) {
      SCOPED_TRACE("orientation " + std::to_string(orientation) + (bigEndian ? ", Motorola" : ", Intel"));
      const BitmapPtr b =
          decodeJpeg(withSegment(photo, app1Segment(exifBlock(orientation, bigEndian))), 160, 320, kName);
      ASSERT_EQ(b->Width, 160);
      ASSERT_EQ(b->Height, 320);
      const std::array<int, 4>& corner = kSeenCorners[orientation];
      EXPECT_TRUE(colourNear(*b, 0, 0, stored[corner[0]]));
      EXPECT_TRUE(colourNear(*b, 159, 0, stored[corner[1]]));
      EXPECT_TRUE(colourNear(*b, 0, 319, stored[corner[2]]));
      EXPECT_TRUE(colourNear(*b, 159, 319, stored[corner[3]]));
    }
  }
}

TEST(DecodeJpeg, AveragesDetailFinerThanAnOutputPixel) {
  // One-pixel black and white stripes, shrunk 4:1 across: every output pixel is their mean.
  const Image stripes = paintedImage(1280, 320, [](int x, int) {
    return x % 2 ? Rgb{255, 255, 255} : Rgb{};
  });
  JpegOptions lossless;
  lossless.quality = 100;
  lossless.fullColorResolution = true;
  const BitmapPtr b = decodeJpeg(encodeJpeg(stripes, lossless), 320, 320, kName);
  for (int x : {0, 100, 319}) EXPECT_TRUE(colourNear(*b, x, 160, {128, 128, 128}));
}

TEST(DecodeJpeg, ConvertsEveryColourSpaceToRgb) {
  const Rgb colour{200, 60, 30}, gray{90, 90, 90};
  JpegOptions progressive, grayscale;
  progressive.progressive = true;
  grayscale.grayscale = true;
  const Image picture = flatImage(64, 48, colour);
  struct Case {
    const char* kind;
    std::vector<unsigned char> jpeg;
    Rgb want;
  } cases[] = {
      {"YCbCr", encodeJpeg(picture), colour},
      {"progressive", encodeJpeg(picture, progressive), colour},
      {"grayscale", encodeJpeg(flatImage(64, 48, gray), grayscale), gray},
      {"CMYK", encodeCmykJpeg(picture, false), colour},
      {"YCCK", encodeCmykJpeg(picture, true), colour},
  };
  for (const Case& c : cases) {
    const BitmapPtr b = decodeJpeg(c.jpeg, 32, 32, kName);
    EXPECT_TRUE(colourNear(*b, 16, 16, c.want)) << c.kind;
  }
}

TEST(DecodeJpeg, RejectsWhatTheDecoderRejectsWithItsOwnErrorNumber) {
  const std::vector<unsigned char> good = encodeJpeg(flatImage(16, 16, {0, 255, 0}));
  std::vector<unsigned char> headerOnly = good;
  for (std::size_t at = 2; at + 1 < good.size(); ++at) {
    if (good[at] == 0xFF && good[at + 1] == 0xDA) {  // start of scan
      headerOnly.resize(at);
      break;
    }
  }
  JpegOptions progressive;
  progressive.progressive = true;
  progressive.fullColorResolution = true;
  struct Case {
    const char* what;
    std::vector<unsigned char> data;
    int code;
  } cases[] = {
      {"headers without image data", headerOnly, JERR_SOF_NO_SOS},
      {"a frame of no pixels", claimSize(good, 0, 16), JERR_EMPTY_IMAGE},
      // Progressive pictures need whole-image buffers: this one of 49 megapixels would take 300 MB.
      {"a large progressive picture", claimSize(encodeJpeg(flatImage(16, 16, {}), progressive), 7000, 7000),
       JERR_NO_BACKING_STORE},
  };
  for (const Case& c : cases) {
    try {
      decodeJpeg(c.data, 320, 320, kName);
      ADD_FAILURE() << c.what << " decoded";
    } catch (const PictureError& e) {
      EXPECT_EQ(e.what(), jpegError(c.code)) << c.what;
    }
  }
}

// The file is read a buffer at a time: a picture of many buffers, with two marker segments to skip
// (the second crosses from the first buffer into the next), decodes from disk as from memory.
TEST(JpegPictureLoader, ReadsAFileOfManyBuffersAsTheSameBytesInMemory) {
  TempDirectory dir;
  std::vector<unsigned char> jpeg = encodeJpeg(paintedImage(900, 700, [](int x, int y) {
    const auto v = static_cast<std::uint8_t>((x * 7919 + y * 104729) * 2654435761u >> 24);
    return Rgb{v, static_cast<std::uint8_t>(v ^ x), static_cast<std::uint8_t>(v ^ y)};
  }));
  constexpr std::size_t kSegment = 65000;  // an APP1 segment's length field, itself included
  std::vector<unsigned char> app1 = {0xFF, 0xE1, kSegment >> 8, kSegment & 0xFF};
  app1.resize(2 + kSegment, 'x');
  for (int twice = 0; twice < 2; ++twice) jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
  ASSERT_GT(jpeg.size(), 3u << 16);
  dir.write("big.jpg", asText(jpeg));

  const BitmapPtr fromFile = JpegPictureLoader().loadFile("big.jpg", 320, 320);
  const BitmapPtr fromMemory = decodeJpeg(jpeg, 320, 320, "big.jpg");
  EXPECT_EQ(fromFile->Rgb, fromMemory->Rgb);
}

TEST(JpegPictureLoader, NamesTheFileAndTheReasonWhenItCannotReadIt) {
  TempDirectory dir;
  std::filesystem::create_directory("folder.jpg");
  struct Case {
    const char* path;
    const char* message;
  } cases[] = {
      {"missing.jpg", "Cannot open file \"missing.jpg\". No such file or directory"},
      {"folder.jpg", "Cannot read file \"folder.jpg\". Is a directory"},
  };
  for (const Case& c : cases) {
    try {
      JpegPictureLoader().loadFile(c.path, 320, 320);
      ADD_FAILURE() << c.path << " loaded";
    } catch (const PictureError&) {
      ADD_FAILURE() << c.path << " was taken for a bad picture";
    } catch (const FileError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}
