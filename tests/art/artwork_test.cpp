// The built-in artwork at both densities: the desktop builds in the drawing at its own size, and
// dense screens get the same drawing drawn afresh at twice the pixels, not scaled up.
#include "art/artwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "art/builtin_art.h"

namespace {

struct Drawing {
  std::string name;
  std::function<Image(int)> draw;
  BitmapPtr (*builtin)();
  int width;
  int height;
};

const Drawing kDrawings[] = {
    {"background", drawBackground, backgroundPicture, 379, 462},
    {"first picture", drawFirstPicture, firstPicture, 320, 320},
};

int channel(const Image& image, int x, int y, int c) {
  return image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3 + c];
}

// How far apart neighbouring pixels are, squared and summed along the rows: a sharp edge puts its
// whole step between two pixels, while an edge smoothed over two pixels counts half as much.
double edgeEnergy(const Image& image) {
  double sum = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 1; x < image.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        const int step = channel(image, x, y, c) - channel(image, x - 1, y, c);
        sum += step * step;
      }
    }
  }
  return sum;
}

TEST(BuiltinArtwork, TheDesktopBuildsInTheDrawingAtItsOwnSize) {
  for (const Drawing& drawing : kDrawings) {
    SCOPED_TRACE(drawing.name);
    const BitmapPtr builtin = drawing.builtin();
    const Image drawn = drawing.draw(1);
    ASSERT_EQ(builtin->Width, drawing.width);
    ASSERT_EQ(builtin->Height, drawing.height);
    ASSERT_EQ(drawn.width, drawing.width);
    ASSERT_EQ(drawn.height, drawing.height);
    const auto rows = builtin->rows();
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), drawn.rgb.begin(), drawn.rgb.end()));
  }
}

TEST(BuiltinArtwork, TwiceThePixelsShowTheSameDrawingSharper) {
  for (const Drawing& drawing : kDrawings) {
    SCOPED_TRACE(drawing.name);
    const Image small = drawing.draw(1);
    const Image large = drawing.draw(2);
    ASSERT_EQ(large.width, 2 * drawing.width);
    ASSERT_EQ(large.height, 2 * drawing.height);
    // Each 2 x 2 block of the large one, averaged, is the small one's pixel, but for the odd
    // pixel along an edge.
    long total = 0;
    int far = 0;
    for (int y = 0; y < small.height; ++y) {
      for (int x = 0; x < small.width; ++x) {
        for (int c = 0; c < 3; ++c) {
          const int block = channel(large, 2 * x, 2 * y, c) + channel(large, 2 * x + 1, 2 * y, c) +
                            channel(large, 2 * x, 2 * y + 1, c) + channel(large, 2 * x + 1, 2 * y + 1, c);
          const int difference = std::abs((block + 2) / 4 - channel(small, x, y, c));
          total += difference;
          far += difference > 24;
        }
      }
    }
    const double values = 3.0 * small.width * small.height;
    EXPECT_LT(total / values, 0.5) << "the mean difference per channel";
    EXPECT_LT(far / values, 0.002) << "the share of values far apart";
    // Drawn afresh, its edges are as steep as the small one's, on twice as many rows: twice the
    // energy. Scaled up smoothly, the same edges would spread over two pixels: about the same.
    EXPECT_GT(edgeEnergy(large), 1.6 * edgeEnergy(small));
  }
}

}  // namespace
