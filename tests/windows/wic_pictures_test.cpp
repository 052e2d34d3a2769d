// The Windows view's pictures on the real Windows Imaging Component, under Wine: photos as phones
// store them stand as they were taken. Run in the folder tests/support/make_photos.sh filled.
#include "windows/wic_pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// JPEG keeps flat colours within a few levels.
constexpr int kTolerance = 8;

::testing::AssertionResult colourNear(const Bitmap& b, int x, int y, std::array<int, 3> want) {
  const std::uint8_t* p = b.pixel(x, y);
  for (int c = 0; c < 3; ++c) {
    if (std::abs(p[c] - want[c]) > kTolerance) {
      return ::testing::AssertionFailure()
             << "pixel (" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(WicPictures, ShowEveryPhotoStandingAsItWasTaken) {
  for (int orientation = 1; orientation <= 8; ++orientation) {
    SCOPED_TRACE("orientation " + std::to_string(orientation));
    const BitmapPtr b =
        WicPictureLoader().loadFile("orientation-" + std::to_string(orientation) + ".jpg", 320, 320);
    ASSERT_EQ(b->Width, 320);
    ASSERT_EQ(b->Height, 320);
    EXPECT_TRUE(colourNear(*b, 4, 4, {255, 0, 0}));
    EXPECT_TRUE(colourNear(*b, 315, 4, {0, 255, 0}));
    EXPECT_TRUE(colourNear(*b, 4, 315, {0, 0, 255}));
    EXPECT_TRUE(colourNear(*b, 315, 315, {255, 255, 0}));
    EXPECT_TRUE(colourNear(*b, 80, 80, {255, 0, 0}));
    EXPECT_TRUE(colourNear(*b, 240, 240, {255, 255, 0}));
  }
}
