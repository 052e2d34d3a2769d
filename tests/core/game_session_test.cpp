// The wiring every view starts the game with: the form on the view's services, the error box titled
// with the application's title, the form's timers on the view's clock, the view drawn after every
// event.
#include "board/game_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "doubles/listed_files.h"
#include "doubles/recording_error_box.h"
#include "doubles/recording_picture_loader.h"
#include "doubles/recording_sound.h"
#include "doubles/recording_url_opener.h"
#include "doubles/scripted_random.h"
#include "doubles/virtual_clock.h"

namespace {

// A window that notes, each time it is drawn, whether the box of an error had been shown by then.
class NotingView : public FormView {
 public:
  explicit NotingView(const RecordingErrorBox& box) : box_(box) {}
  void sync() override { boxesShownWhenDrawn.push_back(box_.shown.size()); }
  std::vector<std::size_t> boxesShownWhenDrawn;

 private:
  const RecordingErrorBox& box_;
};

struct Session : ::testing::Test {
  ListedFiles files;
  ScriptedRandom random;
  RecordingPictureLoader pictures;
  RecordingSound sound;
  RecordingUrlOpener urls;
  RecordingErrorBox errorBox;
  GameSession game{{files, random, pictures, sound, urls, errorBox}};
  VirtualClock clock{game.dispatcher};
  NotingView view{errorBox};

  void SetUp() override {
    for (const char* answer : {"Bin/Melody/02.wav", "Bin/Melody/03.wav"}) files.present.insert(answer);
    game.attach(view, clock);
  }
  void clickFirstTile() {
    TxpButton& tile = game.form.tile(kFirstAnswerTile);
    dispatch(game.dispatcher, tile.OnClick, tile);
  }
};

TEST_F(Session, TheViewDrawsAfterEveryEventAndTheTimersTickOnItsClock) {
  game.start();
  EXPECT_EQ(view.boxesShownWhenDrawn.size(), 1u) << "start-up was not drawn";
  // An answer, right or wrong, starts a blink whose first tick is 120 ms on: the view's clock
  // runs it, and every tick is drawn.
  clickFirstTile();
  EXPECT_EQ(view.boxesShownWhenDrawn.size(), 2u);
  clock.Advance(119);
  EXPECT_EQ(view.boxesShownWhenDrawn.size(), 2u);
  clock.Advance(1);
  EXPECT_EQ(view.boxesShownWhenDrawn.size(), 3u) << "the blink's timer did not run on the view's clock";
  EXPECT_TRUE(errorBox.shown.empty());
  EXPECT_EQ(sound.played.size(), 1u) << "the form does not play through the view's sound";
}

TEST_F(Session, AnErrorIsShownUnderTheApplicationsTitleAfterTheViewHasDrawn) {
  sound.broken = {"Bin/Melody/02.wav", "Bin/Melody/03.wav"};
  game.start();
  clickFirstTile();
  ASSERT_EQ(errorBox.shown.size(), 1u);
  EXPECT_EQ(errorBox.shown[0].title, "Kelmora 1.0");
  EXPECT_EQ(view.boxesShownWhenDrawn, (std::vector<std::size_t>{0, 0}));
}

// A view hands the session its built-in pictures and its screen's density, and each new density.
TEST_F(Session, PicturesComeAtTheDensityTheViewLastGave) {
  const BitmapPtr first = builtinBitmap(320, 320, {});
  const BitmapPtr background = builtinBitmap(379, 462, {});
  game.place(first, background, 1.5);
  game.start();
  EXPECT_EQ(game.form.background.Picture, background);
  EXPECT_EQ(game.form.picture.Picture, first) << "no file's picture has come yet";

  const char* picture = "Bin/Image/5.jpg";
  files.present.insert(picture);
  for (const double scale : {1.5, 2.0, 1.0}) {
    game.rescale(scale);
    game.dispatcher.run([&] { game.showPicture(picture); });
    EXPECT_EQ(game.board().picture->Width, std::lround(320 * scale)) << scale;
  }
}

// A file still on its way is loaded all the same, its decode put off: the picture shows once the
// view says the wait is over, and a file refused then brings the box, once.
TEST_F(Session, APictureStillComingIsDecodedWhenTheViewSaysItMayBe) {
  const char* comingSoon = "Bin/Image/5.jpg";
  const char* comingBroken = "Bin/Image/6.jpg";
  files.coming = {comingSoon, comingBroken};
  pictures.putOff = files.coming;
  pictures.broken = {comingBroken};
  game.start();

  game.dispatcher.run([&] { game.showPicture(comingSoon); });
  ASSERT_EQ(pictures.waiting.size(), 1u) << "a file still coming was taken for absent";
  EXPECT_TRUE(game.board().picture->Rgb.empty()) << "shown before its decode";
  game.dispatcher.run([&] { game.decodeWaiting(1); });
  const BitmapPtr decoded = game.board().picture;
  EXPECT_FALSE(decoded->Rgb.empty());
  EXPECT_TRUE(errorBox.shown.empty());

  game.dispatcher.run([&] { game.showPicture(comingBroken); });
  game.dispatcher.run([&] { game.decodeWaiting(2); });
  ASSERT_EQ(errorBox.shown.size(), 1u);
  EXPECT_EQ(errorBox.shown[0].message, "JPEG error #53");
  game.dispatcher.run([&] { game.decodeWaiting(2); });
  EXPECT_EQ(errorBox.shown.size(), 1u) << "a decode done was done again";
}

}  // namespace
