// The wiring every view starts the game with: the form on the view's services, the error box titled
// with the application's title, the form's timers on the view's clock, the view drawn after every
// event.
#include "board/game_session.h"

#include <gtest/gtest.h>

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

}  // namespace
