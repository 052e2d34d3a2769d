// Round ends, the reveal, the Go button, the deal-in and the victory, up to whole games.
#include "board/draw_form.h"
#include "game_fixture.h"

namespace {

// Drives a whole game through its form, from the first round to the victory, by clicking tiles,
// pressing Go and moving a simulated clock. Every test starts from a new game that SetUp has
// already started, so it begins in division by 2. A round is decided once its last right answer
// has finished blinking: without mistakes the border tiles shrink away and the level rises,
// otherwise the level stays. Go then deals the next round at one tile per 50 ms tick, so 1300 ms
// cover the 26 ticks of a deal-in.
class Rounds : public ::testing::Test {
 protected:
  void SetUp() override { g.start(); }
  TxpButton& tile(int i) { return g.form.tile(i); }
  const GameState& game() const { return g.game(); }
  // Plays the current regular round with one mistake.
  void playRoundWithAMistake() {
    g.click(g.wrongTile());
    g.advance(840);
    for (int i = 0; i < 9; ++i) g.answerRight();
  }
  Game g;
};

}  // namespace

TEST_F(Rounds, APerfectFirstRoundRevealsThePictureIn51Ticks) {
  for (int i = 0; i < 9; ++i) g.answerRight();
  EXPECT_TRUE(g.form.revealTimer.Enabled);
  EXPECT_EQ(g.sound.played.back(), "Bin/Melody/" + std::to_string(game().picture) + ".wav");
  // The clock is moved one 10 ms tick at a time. The left edge of tile 13 stands at 349 after 50
  // ticks and at 350 after the 51st, so the checks on both sides pin the end of the reveal to that
  // very tick.
  for (int tick = 1; tick <= 50; ++tick) g.advance(10);
  EXPECT_TRUE(g.form.revealTimer.Enabled) << "still running after 50 ticks";
  EXPECT_EQ(tile(13).Width, 0) << "the corner tile one pixel narrower is gone a tick early";
  EXPECT_EQ(tile(13).Left, 349);
  g.advance(10);
  EXPECT_FALSE(g.form.revealTimer.Enabled);
  EXPECT_EQ(tile(13).Width, 0);
  EXPECT_EQ(tile(13).Left, 350);
  EXPECT_EQ(tile(25).Left, 349);
  EXPECT_EQ(tile(11).Left, 350);
  EXPECT_EQ(tile(19).Top, 388);
  EXPECT_EQ(tile(19).Height, 0);
  EXPECT_EQ(tile(14).Height, 0);
  EXPECT_EQ(tile(14).Top, 68);
  EXPECT_EQ(tile(10).Left, 29);
  // Level n divides by n + 1, so level 2 is division by 3, the number the message names. The panel
  // of the finished level, index 0, is the one that lights up, while the next stays silver.
  EXPECT_EQ(g.level(), 2);
  EXPECT_EQ(game().place, 1);
  EXPECT_TRUE(g.form.message.Visible);
  EXPECT_EQ(g.form.message.Lines[0], "  Умница! Без единой ошибки!");
  EXPECT_EQ(g.form.message.Lines[1], "  Переходим к делению на 3");
  EXPECT_EQ(g.form.goButton.Caption, "Перейти");
  const TPanel& two = g.form.levelPanels[0];
  EXPECT_EQ(two.Caption, ":2");
  EXPECT_EQ(two.Color, 0x0080FFFFu);
  EXPECT_EQ(two.BevelOuter, TBevelCut::bvRaised);
  EXPECT_EQ(two.Top, 4);
  EXPECT_EQ(g.form.levelPanels[1].Color, clSilver);
}

TEST_F(Rounds, ARoundWithMistakesAsksForTheSameDivisorAgain) {
  playRoundWithAMistake();
  EXPECT_FALSE(game().revealing);
  EXPECT_TRUE(g.form.message.Visible);
  EXPECT_EQ(g.form.message.Lines[0], "Хорошо! Но допускаешь ошибки!");
  EXPECT_EQ(g.form.message.Lines[1], "Вернемся к делению на 2");
  EXPECT_EQ(g.form.goButton.Caption, "Вернуться");
  EXPECT_EQ(game().place, 1);
  EXPECT_EQ(g.level(), 1);
  g.go();
  EXPECT_EQ(g.level(), 1);
  EXPECT_FALSE(game().openingDealt) << "the round's own set, not the start-up's";
  // The opening set ends with 16 : 2 and the set dealt by Go ends with 18 : 2, so the last problem
  // tells the two apart.
  EXPECT_EQ(game().asked.back(), (Problem{18, 2}));
  EXPECT_FALSE(g.form.message.Visible);
}

// A Go sound that is there but cannot be played shows its error and deals nothing: the next
// order is not drawn, so the draws after it are those of a game whose Go was never pressed.
TEST_F(Rounds, AGoWhoseSoundFailsDrawsNothing) {
  playRoundWithAMistake();
  g.sound.broken = {"Bin/Melody/01.wav"};
  const int draws = g.random.drawCount;
  const int deals = game().deals;
  g.go();
  ASSERT_EQ(g.errorBox.shown.size(), 1u);
  EXPECT_EQ(g.random.drawCount, draws);
  EXPECT_EQ(game().deals, deals);
  EXPECT_TRUE(g.form.message.Visible) << "the round is still over, waiting for Go";
  g.sound.broken.clear();
  g.go();
  EXPECT_EQ(game().deals, deals + 1);
  EXPECT_GT(g.random.drawCount, draws);
}

TEST_F(Rounds, AtLevelEightTheRetryNamesNine) {
  g.playPerfectlyUpTo(8);
  playRoundWithAMistake();
  // A retry stays on level 8, whose divisor is 8 + 1 = 9. The final may be named only when the
  // round had no mistake.
  EXPECT_EQ(g.form.message.Lines[1], "Вернемся к делению на 9");
}

TEST_F(Rounds, AfterDivisionByNineThePraiseNamesTheFinal) {
  g.playPerfectlyUpTo(8);
  g.playPerfectRound();
  EXPECT_EQ(g.level(), 9);
  EXPECT_EQ(g.form.message.Lines[1], "  Переходим к финалу");
  EXPECT_EQ(g.form.levelPanels.back().Color, 0x002FFFFFu);
}

// The Go button's guard: {situation, set-up, whether a press deals}.
TEST_F(Rounds, GoButtonGuardTable) {
  struct Case {
    const char* situation;
    std::function<void(Game&)> setUp;
    bool deals;
  };
  const std::vector<Case> cases = {
      {"round under way", [](Game& g) { g.answerRight(); }, false},
      {"reveal running",
       [](Game& g) {
         for (int i = 0; i < 9; ++i) g.answerRight();
       },
       false},
      {"reveal ended", [](Game& g) { g.playPerfectRound(); }, true},
      {"round with mistakes over",
       [](Game& g) {
         // The wrong tile's blink is not waited for. The nine right answers still end the round,
         // and the mistake makes it end without a reveal, so Go is open at once.
         g.click(g.wrongTile());
         for (int i = 0; i < 9; ++i) g.answerRight();
       },
       true},
      {"last right answer still blinking",
       [](Game& g) {
         g.click(g.wrongTile());
         for (int i = 0; i < 8; ++i) g.answerRight();
         g.click(g.rightTile());
         // At 300 ms the ninth answer is still blinking and the round is undecided. The earlier
         // mistake rules out a reveal, so the blink alone has to hold the press back.
         g.advance(300);
       },
       false},
      {"deal-in running",
       [](Game& g) {
         g.playPerfectRound();
         g.go();
         // 100 ms are two of the 26 deal-in ticks, so the press falls in the middle of a deal.
         g.advance(100);
       },
       false},
  };
  for (const Case& c : cases) {
    // Each case gets its own game, because the set-ups leave timers running and answers counted
    // that would carry over into the next case.
    Game fresh;
    fresh.start();
    c.setUp(fresh);
    const auto playedBefore = fresh.sound.played.size();
    const auto dealsBefore = fresh.game().deals;
    const bool dealTimerBefore = fresh.form.dealTimer.Enabled;
    fresh.go();
    // Both conditions are needed. A longer list could come from another sound, and in the deal-in
    // case the first Go has already left 01.wav as the last one, so the name alone would count a
    // refused second press as a deal.
    const bool dealt =
        fresh.sound.played.size() > playedBefore && fresh.sound.played.back() == "Bin/Melody/01.wav";
    EXPECT_EQ(dealt, c.deals) << c.situation;
    if (!c.deals) {
      EXPECT_EQ(fresh.game().deals, dealsBefore) << c.situation;
      EXPECT_EQ(fresh.form.dealTimer.Enabled, dealTimerBefore) << c.situation;
    }
  }
}

TEST_F(Rounds, APressDuringTheLastBlinkNoLongerLosesAPerfectRound) {
  for (int i = 0; i < 8; ++i) g.answerRight();
  g.click(g.rightTile());
  g.advance(300);
  g.go();  // refused: the blink decides first
  g.advance(300);
  EXPECT_TRUE(game().revealing) << "the perfect round is revealed";
  // 510 ms are the 51 reveal ticks of 10 ms, after which the level is 2 and Go is open again.
  g.advance(510);
  EXPECT_EQ(g.level(), 2);
  g.go();
  g.advance(1300);
  for (int i = 1; i <= 25; ++i) EXPECT_TRUE(tile(i).Visible) << "tile " << i << " stays dealt";
}

TEST_F(Rounds, TheGoButtonPutsTheBorderBackAndDealsIn) {
  g.playPerfectRound();
  g.go();
  EXPECT_EQ(g.sound.played.back(), "Bin/Melody/01.wav");
  for (int t = kFirstBorderTile; t <= kLastBorderTile; ++t) {
    EXPECT_FALSE(tile(t).Visible) << t;
    EXPECT_EQ(tile(t).Font.Color, Form::tileColour(t)) << t;
  }
  // No time has passed since the press, so Go itself must undo the reveal's shrinking: tile 13 had
  // ended with width 0 at 350 and is 51 wide at 299 again before its turn to appear comes.
  EXPECT_EQ(tile(13).Width, 51);
  EXPECT_EQ(tile(13).Left, 299);
  EXPECT_EQ(tile(25).Left, 299);
  EXPECT_EQ(tile(17).Top, 337);
  EXPECT_EQ(tile(17).Height, 51);
  EXPECT_EQ(tile(10).Width, 51);
  EXPECT_EQ(tile(15).Height, 51);
  EXPECT_EQ(g.form.wrongCounter.Caption, "0");
  EXPECT_EQ(g.form.rightCounter.Caption, "0");
  EXPECT_EQ(g.form.rightGauge.Progress(), 0);
  EXPECT_EQ(game().place, 1);
  EXPECT_EQ(g.form.dealTimer.Interval, 50);
  EXPECT_EQ(g.form.problemLine.Caption, problemText(game().asked.front()));

  // The deal-in path, one tile a tick; the 26th tick stops and changes the picture.
  const int path[] = {1,  3,  5,  7,  9,  2,  4,  6,  8,  10, 14, 15, 16,
                      11, 23, 24, 25, 13, 19, 17, 18, 12, 22, 21, 20};
  const auto picturesBefore = g.pictures.loaded.size();
  for (int i = 0; i < 25; ++i) {
    g.advance(50);
    EXPECT_EQ(g.board().dealTicks, i + 1);
    EXPECT_TRUE(tile(path[i]).Visible) << "tick " << i + 1;
    // Looking ahead to the next tile proves that a tick shows one tile and no more. The last pass
    // skips this, since path has 25 entries and path[25] would read past its end.
    if (i + 1 < 25) {
      EXPECT_FALSE(tile(path[i + 1]).Visible) << "tick " << i + 1;
    }
  }
  EXPECT_EQ(g.pictures.loaded.size(), picturesBefore);
  g.advance(50);
  EXPECT_FALSE(g.form.dealTimer.Enabled);
  EXPECT_EQ(g.pictures.loaded.size(), picturesBefore + 1);
  EXPECT_EQ(g.pictures.loaded.back(), "Bin/Image/" + std::to_string(game().picture) + ".jpg");
}

TEST_F(Rounds, TheFinalWithMistakesIsPlayedAgain) {
  g.playPerfectlyUpTo(9);
  g.advance(1300);
  EXPECT_EQ(g.pictures.loaded.back(), "Bin/Image/26.jpg");
  const int picture = game().picture;
  g.click(g.wrongTile());
  g.advance(840);
  // The final asks 25 problems where a regular round asks nine, so the message is expected only
  // after 25 right answers.
  for (int i = 0; i < 25; ++i) g.answerRight();
  EXPECT_EQ(g.form.message.Lines[0], "Хорошо! Но допускаешь ошибки!");
  EXPECT_EQ(g.form.message.Lines[1], "Вернемся в финал");
  EXPECT_EQ(game().place, 1);
  g.go();
  EXPECT_EQ(g.sound.played.back(), "Bin/Melody/01.wav");
  EXPECT_EQ(g.level(), 9);
  EXPECT_EQ(game().picture, picture) << "the final's picture is not one of the rounds'";
}

TEST_F(Rounds, AFinalWithNineRightAnswersIsDealtAfresh) {
  g.playPerfectlyUpTo(9);
  g.advance(1300);
  for (int i = 0; i < 9; ++i) g.answerRight();
  // Places count from 1, so nine right answers leave the final at place 10, still unfinished. Go
  // is accepted here all the same and takes the gauge back to 0 and the place to 1.
  EXPECT_EQ(game().place, 10);
  EXPECT_FALSE(g.form.message.Visible) << "the ninth answer does not end the final";
  g.go();
  EXPECT_EQ(g.form.rightGauge.Progress(), 0);
  EXPECT_EQ(game().place, 1);
  g.advance(1300);
  for (int i = 1; i <= 25; ++i) EXPECT_TRUE(tile(i).Visible) << i;
}

TEST_F(Rounds, APerfectFinalFlashesTheVictory) {
  g.playPerfectlyUpTo(9);
  g.advance(1300);
  for (int i = 0; i < 25; ++i) g.answerRight();
  EXPECT_EQ(g.sound.played.back(), "Bin/Melody/26.wav");
  EXPECT_TRUE(g.form.victoryCaption.Visible);
  EXPECT_EQ(g.form.victoryCaption.Caption, "Победа!");
  EXPECT_EQ(g.form.finalPanel.Color, 0x003333FFu);
  EXPECT_EQ(g.form.finalPanel.BevelOuter, TBevelCut::bvRaised);
  EXPECT_EQ(g.form.finalPanel.Top, 4);
  EXPECT_EQ(g.form.dealTimer.Interval, 400);
  // Nine colours and then the first again: the tenth entry proves that the cycle wraps around.
  const TColor cycle[] = {0x00FE30B0, 0x0080FFFF, 0x002F97FF, clFuchsia, 0x0080FF00,
                          0x00FF8000, 0x006400AE, 0x003333FF, clWhite,   0x00FE30B0};
  // The flash runs on dealTimer, the timer of the deal-in, now at 400 ms. The deal tick count must
  // stand still meanwhile, or the flash would be dealing tiles as well.
  const int dealTicks = g.board().dealTicks;
  for (TColor c : cycle) {
    g.advance(400);
    EXPECT_EQ(g.form.victoryCaption.Font.Color, c);
  }
  EXPECT_EQ(g.board().dealTicks, dealTicks);
  const auto played = g.sound.played.size();
  g.go();
  EXPECT_EQ(g.sound.played.size(), played) << "the Go button rests after the victory";
  EXPECT_TRUE(g.form.dealTimer.Enabled);
}

// Every picture the deal-ins choose: no repeats in a cycle of 25, then the list is cleared.
TEST_F(Rounds, DealInPicturesDoNotRepeatWithinACycle) {
  std::set<int> seen = {game().picture};
  for (int round = 1; round <= 24; ++round) {
    // A mistake in every round keeps the game on level 1. Perfect rounds would lead into the final
    // after eight, long before 25 pictures had been shown.
    playRoundWithAMistake();
    g.go();
    g.advance(1300);
    EXPECT_TRUE(seen.insert(game().picture).second) << "picture " << game().picture << " again";
    // The start-up picture is already in the list, so it holds 2 pictures after round 1 and 25
    // after round 24.
    EXPECT_EQ(game().picturesThisCycle.size(), static_cast<std::size_t>(round + 1));
  }
  EXPECT_EQ(seen.size(), 25u);
  playRoundWithAMistake();
  g.go();
  g.advance(1300);
  EXPECT_EQ(game().picturesThisCycle, std::vector<int>{game().picture})
      << "the 26th picture starts a new cycle";
}
