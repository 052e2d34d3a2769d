// Playing through the real widgets: real mouse clicks on the tiles and the Go button, time from a
// virtual clock, the picture seen through the board where answered tiles have vanished.
#include <QImage>

#include "doubles/virtual_clock.h"
#include "game/rules.h"
#include "window_fixture.h"

namespace {

constexpr QRgb kPictureColour = qRgb(250, 20, 30);

class PlayTest : public WindowTest {
 protected:
  VirtualClock clock{dispatcher};

  void SetUp() override {
    WindowTest::SetUp();
    clock.attach(session.timers);
    dispatcher.afterEach([this] { clock.reconcile(); });
    session.start();
    // A plain picture under the board, so that any uncovered pixel shows it.
    auto picture = std::make_shared<Bitmap>();
    picture->Width = picture->Height = 320;
    picture->Rgb.resize(320 * 320 * 3);
    for (std::size_t i = 0; i < picture->Rgb.size(); i += 3) {
      picture->Rgb[i] = qRed(kPictureColour);
      picture->Rgb[i + 1] = qGreen(kPictureColour);
      picture->Rgb[i + 2] = qBlue(kPictureColour);
    }
    form.picture.Picture = picture;
    syncView();
  }

  // The tile a child would click: a visible one showing the answer to the problem on show.
  int tileWithTheAnswer() const {
    const int quotient = problemOnShow(game()).quotient();
    for (int i = kFirstAnswerTile; i <= kLastBorderTile; ++i) {
      const bool answered = game().answeredRight[static_cast<std::size_t>(i - 1)];
      if (form.tile(i).Visible && !answered && tileNumber(session.course(), game(), i) == quotient) return i;
    }
    return 0;
  }
  void clickOn(const std::string& name) {
    QTest::mouseClick(screenWindow(), Qt::LeftButton, {}, centreOf(name));
  }
  void answer() {
    const int tile = tileWithTheAnswer();
    ASSERT_NE(tile, 0) << "nothing on the board answers " << form.problemLine.Caption;
    clickOn("xpButton" + std::to_string(tile));
    clock.Advance(600);
  }
  QRgb pixelAt(QPoint p) { return window->grab().toImage().pixel(p); }
};

TEST_F(PlayTest, ARightAnswerVanishesAndUncoversThePicture) {
  const int tile = tileWithTheAnswer();
  const std::string name = "xpButton" + std::to_string(tile);
  const QPoint centre = centreOf(name);
  EXPECT_NE(pixelAt(centre), kPictureColour) << "the tile covers the picture";
  clickOn(name);
  EXPECT_EQ(game().rightAnswers, 1);
  clock.Advance(600);
  EXPECT_FALSE(widget(name)->isVisible());
  EXPECT_EQ(pixelAt(centre), kPictureColour);
}

TEST_F(PlayTest, AWholeGameWithTheMouseEndsInTheFlashingVictory) {
  for (int round = 1; !form.victoryCaption.Visible; ++round) {
    ASSERT_LE(round, 9) << "the game does not end";
    const int problems = static_cast<int>(game().asked.size());
    for (int i = 0; i < problems; ++i) answer();
    clock.Advance(600);
    if (form.victoryCaption.Visible) break;
    EXPECT_TRUE(widget("Memo1")->isVisible()) << "the praise stands over the problem panel";
    clickOn("xpButton26");
    clock.Advance(1300);
  }
  EXPECT_TRUE(widget("Label8")->isVisible());
  // Every tile has vanished: the whole picture shows around the victory caption.
  EXPECT_EQ(pixelAt(inWindow("Image1", {10, 10})), kPictureColour);
  const TColor before = form.victoryCaption.Font.Color;
  clock.Advance(400);
  EXPECT_NE(form.victoryCaption.Font.Color, before) << "the caption flashes";
}

}  // namespace
