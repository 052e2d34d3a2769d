// The desktop's icons as the build writes them: one per size, each drawn at its size with
// transparent corners, and crisp edges that no scaled-up small icon would have.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <sstream>
#include <vector>

namespace {

std::vector<int> iconSizes() {
  std::vector<int> sizes;
  std::istringstream list(KELMORA_ICON_SIZES);
  for (std::string size; std::getline(list, size, ',');) sizes.push_back(std::stoi(size));
  return sizes;
}

QImage icon(int size) {
  return QImage(QString(KELMORA_ICON_DIR "/%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
}

bool isWhite(QRgb c) { return qAlpha(c) == 255 && std::min({qRed(c), qGreen(c), qBlue(c)}) >= 250; }
// Part sign, part background: an anti-aliased edge, or a blur.
bool isBetween(QRgb c) {
  const int low = std::min({qRed(c), qGreen(c), qBlue(c)});
  return qAlpha(c) == 255 && low > 130 && low < 250;
}

class Icon : public ::testing::TestWithParam<int> {};

TEST_P(Icon, IsASquareWithTransparentCornersAndAnOpaqueFace) {
  const int size = GetParam();
  const QImage image = icon(size);
  ASSERT_FALSE(image.isNull()) << size << ".png is missing or unreadable";
  ASSERT_EQ(image.size(), QSize(size, size));
  for (const QPoint corner :
       {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
    EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
  }
  // The middle of each edge and the space between bar and dot are the square's coloured face.
  for (const QPoint face : {QPoint(size / 2, 0), QPoint(0, size / 2), QPoint(size / 5, size / 5)}) {
    const QRgb c = image.pixel(face);
    EXPECT_EQ(qAlpha(c), 255) << face.x() << "," << face.y();
    EXPECT_GT(qRed(c), qGreen(c) + 60) << "not the purple face at " << face.x() << "," << face.y();
  }
  EXPECT_TRUE(isWhite(image.pixel(size / 2, size / 2))) << "the division sign's bar";
}

// Across a dot's middle, its edges blend over a pixel or two on either side; the 16-pixel icon
// scaled up would smear them over many pixels (smooth scaling) or show blocks (pixel doubling).
TEST_P(Icon, DotsHaveCrispEdgesAtEverySize) {
  const int size = GetParam();
  const QImage image = icon(size);
  ASSERT_FALSE(image.isNull());
  const int y = static_cast<int>(4.2 * size / 16);
  int white = 0, between = 0;
  for (int x = 0; x < size; ++x) {
    white += isWhite(image.pixel(x, y));
    between += isBetween(image.pixel(x, y));
  }
  EXPECT_GE(white, size / 8) << "the upper dot is missing";
  EXPECT_LE(between, 4) << "blurred or blocky edges at " << size;
}

INSTANTIATE_TEST_SUITE_P(EverySize, Icon, ::testing::ValuesIn(iconSizes()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param);
                         });

TEST(Icons, TheDesktopSizesAreAllThere) {
  const std::vector<int> sizes = iconSizes();
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), size), sizes.end()) << size;
  }
}

}  // namespace
