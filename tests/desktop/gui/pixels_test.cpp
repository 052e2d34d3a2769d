// What the view paints: panel colours, the tiles' face, gauge fills and pictures, read off a grab.
#include <QImage>
#include <memory>

#include "window_fixture.h"

namespace {

// Renders the central widget into an image and compares single pixels, or the extent of white
// text, with expected colours. Image coordinates equal the form's coordinates, so sample points
// are worked out from a control's place and size. Changes to the form need a syncView before the
// grab. Several points were chosen because no other control covers them, so moving a control can
// mean moving a sample point.
class PixelsTest : public WindowTest {
 protected:
  // Renders the whole client area on each call, so it shows the current state. Tests that read
  // many pixels take one grab and reuse it.
  QColor pixel(int x, int y) const { return window->centralWidget()->grab().toImage().pixelColor(x, y); }
};

TEST_F(PixelsTest, ProblemPanelIsMagentaWithALoweredEdge) {
  EXPECT_EQ(pixel(53, 29), QColor(157, 0, 114));
  EXPECT_EQ(pixel(49, 25), QColor(128, 128, 128));   // dark top left
  // The panel's last pixel: 49 + 282 - 1 = 330 and 25 + 41 - 1 = 65.
  EXPECT_EQ(pixel(330, 65), QColor(255, 255, 255));  // light bottom right
}

TEST_F(PixelsTest, RaisedPanelSwapsItsEdgeColours) {
  form.problemLine.BevelOuter = TBevelCut::bvRaised;
  syncView();
  EXPECT_EQ(pixel(49, 25), QColor(255, 255, 255));
  EXPECT_EQ(pixel(330, 65), QColor(128, 128, 128));
}

TEST_F(PixelsTest, LevelPanelsAreSilver) {
  for (const TPanel& p : form.levelPanels) {
    SCOPED_TRACE(p.Caption);
    // Two pixels in from the corner is past the edge lines.
    EXPECT_EQ(pixel(p.Left + 2, p.Top + 2), QColor(192, 192, 192));
  }
}

TEST_F(PixelsTest, TilesHaveAPaleFaceThatDarkensDownwardsUntilPressed) {
  const auto isPale = [](QColor c) { return c.red() >= 210 && c.green() >= 210 && c.blue() >= 200; };
  // The sample is taken from the middle of each tile, where a digit would be in the way.
  for (int i = 1; i <= 25; ++i) form.tile(i).Caption.clear();
  syncView();
  for (int i = 1; i <= 25; ++i) {
    const TxpButton& tile = form.tile(i);
    SCOPED_TRACE(tile.Name);
    EXPECT_TRUE(isPale(pixel(tile.Left + tile.Width / 2, tile.Top + tile.Height / 2)));
  }
  const TxpButton& tile = form.tile(1);
  const QPoint top(tile.Left + 10, tile.Top + 7);
  // Mirrors the top sample: both are 7 rows away from the tile's first or last row.
  const QPoint bottom(tile.Left + 10, tile.Top + tile.Height - 8);
  EXPECT_GT(pixel(top.x(), top.y()).lightness(), pixel(bottom.x(), bottom.y()).lightness());
  QTest::mousePress(widget("xpButton1"), Qt::LeftButton);
  // The button is still held, and the shading now runs the other way, darker at the top.
  EXPECT_LT(pixel(top.x(), top.y()).lightness(), pixel(bottom.x(), bottom.y()).lightness());
}

// A right answer hides its tile under a held button (a fast double click): the release goes
// elsewhere, and the tile must not come back with the pressed look of that old press.
TEST_F(PixelsTest, ATileHiddenWhilePressedShowsAgainUnpressed) {
  QWidget* tile = widget("xpButton5");
  const QImage unpressed = tile->grab().toImage();
  QTest::mousePress(screenWindow(), Qt::LeftButton, {}, centreOf("xpButton5"));
  // If the press did not change the picture, the comparison at the end would prove nothing.
  ASSERT_NE(tile->grab().toImage(), unpressed) << "the press shows";
  form.tile(5).Visible = false;
  syncView();
  QTest::mouseMove(screenWindow(), centreOf("xpButton6"));
  QTest::mouseRelease(screenWindow(), Qt::LeftButton, {}, centreOf("xpButton6"));
  form.tile(5).Visible = true;
  syncView();
  EXPECT_EQ(tile->grab().toImage(), unpressed);
}

struct GaugeCase {
  int progress;
  int filledRows;  // of the 319 rows inside the frame
};

TEST_F(PixelsTest, GaugeFillsFromTheBottomInWholePercent) {
  const QColor fill(0, 255, 128);  // Gauge2's colour
  // Gauge2 stands at 354, 68 and is 22 by 321. Inside its one-pixel frame lie rows 69 to 387,
  // which is 319 rows, and x = 365 is near its middle.
  constexpr int kWellTop = 69, kWellBottom = 387, kX = 365;
  // The share is cut to whole percent before it becomes rows: 5 of 9 is 55 percent, and 55 percent
  // of 319 gives 175. The exact fraction would give 177, so this case tells the two apart.
  for (const GaugeCase& c : {GaugeCase{0, 0}, GaugeCase{1, 35}, GaugeCase{5, 175}, GaugeCase{9, 319}}) {
    SCOPED_TRACE(c.progress);
    form.rightGauge.SetProgress(c.progress);
    syncView();
    const QImage shot = window->centralWidget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(kX, kWellTop - 1), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(kX, kWellBottom + 1), QColor(Qt::black));
    // For 35 rows this is 388 - 35 = 353, and rows 353 to 387 are filled.
    const int firstFilled = kWellBottom + 1 - c.filledRows;
    // An empty gauge has no filled row; the computed one would be the frame. The check for white
    // below skips the full gauge for the same reason.
    if (c.filledRows > 0) {
      EXPECT_EQ(shot.pixelColor(kX, firstFilled), fill);
    }
    if (c.filledRows < 319) {
      EXPECT_EQ(shot.pixelColor(kX, firstFilled - 1), QColor(Qt::white));
    }
  }
}

// A bitmap of one row: the left half one colour, the right half another.
BitmapPtr halves(QColor left, QColor right) {
  auto b = std::make_shared<Bitmap>();
  b->Width = 2;
  b->Height = 1;
  // Three bytes a pixel in the order red, green, blue. The casts are needed because a braced list
  // does not accept narrowing from int.
  b->Rgb = {static_cast<std::uint8_t>(left.red()),    static_cast<std::uint8_t>(left.green()),
            static_cast<std::uint8_t>(left.blue()),   static_cast<std::uint8_t>(right.red()),
            static_cast<std::uint8_t>(right.green()), static_cast<std::uint8_t>(right.blue())};
  return b;
}

TEST_F(PixelsTest, BackgroundIsScaledToTheWholeClientAreaAndFollowsANewPicture) {
  form.background.Picture = halves(Qt::red, Qt::blue);
  syncView();
  EXPECT_EQ(pixel(1, 100), QColor(Qt::red));
  // Gauge2 ends at column 375, so 377 shows the background. Both samples are near the outer edges,
  // far from the middle where scaling might blend the two colours.
  EXPECT_EQ(pixel(377, 100), QColor(Qt::blue));
  form.background.Picture = halves(Qt::green, Qt::green);
  syncView();
  EXPECT_EQ(pixel(1, 100), QColor(Qt::green));
}

// The bounding box of the near-white pixels of `area`: the ink of white text.
QRect whiteInk(const QImage& shot, const QRect& area) {
  // Starts as a null rectangle, which uniting ignores, so the result stays empty if no white pixel
  // is found.
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      if (c.red() > 230 && c.green() > 230 && c.blue() > 230) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST_F(PixelsTest, MessageShowsTwoCentredLines) {
  form.message.Visible = true;
  form.message.Lines = {"Abc", "Defghijkl"};
  syncView();
  const QImage shot = window->centralWidget()->grab().toImage();
  // The memo's 36 rows are split into 17 for the first line and 19 for the second.
  const QRect first = whiteInk(shot, QRect(64, 29, 263, 17));
  const QRect second = whiteInk(shot, QRect(64, 46, 263, 19));
  ASSERT_FALSE(first.isEmpty());
  ASSERT_FALSE(second.isEmpty());
  // Lines of different width around the same centre show that each is centred by itself.
  EXPECT_LT(first.width(), second.width());
  EXPECT_NEAR(first.center().x(), 64 + 263 / 2, 2);
  EXPECT_NEAR(second.center().x(), 64 + 263 / 2, 2);
}

TEST_F(PixelsTest, VictoryCaptionIsCentredInItsFixedWidthWhereTheTilesAreGone) {
  form.victoryCaption.Visible = true;
  // These tiles would cover the caption and hide its ink.
  for (int i : {4, 5, 6, 21, 24}) form.tile(i).Visible = false;
  syncView();
  const QRect ink = whiteInk(window->centralWidget()->grab().toImage(), QRect(32, 208, 313, 41));
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.center().x(), 32 + 313 / 2, 2);
  EXPECT_GT(ink.height(), 20);  // a 37-pixel font
  EXPECT_EQ(widget("Label8")->width(), 313);
}

TEST_F(PixelsTest, WithoutAPictureTheWindowColourShows) {
  // The same point shows the picture in the background test, so no control covers it.
  EXPECT_EQ(pixel(1, 100), QColor(0xAA, 0x00, 0xAA));
}

}  // namespace
