// Judging answers and the two answer blinks.
#include "board/draw_form.h"
#include "game_fixture.h"

namespace {

// Plays answers on a started game and checks the counters, gauges, problem line, tile colours and
// blink timers that follow. SetUp starts the game before each test, which then asks for a right or
// a wrong tile, clicks it and moves the time on. A tile must be asked for before its click,
// because a right answer changes the problem that tiles are judged against. Blinks tick every 120
// ms: a right one ends after five ticks (600 ms), a wrong one after seven (840 ms).
class Answers : public ::testing::Test {
 protected:
  void SetUp() override { g.start(); }
  TxpButton& tile(int i) { return g.form.tile(i); }
  const GameState& game() const { return g.game(); }
  Game g;
};

}  // namespace

TEST_F(Answers, RightAnswerCountsAndMovesOnInThisOrder) {
  const std::string first = g.form.problemLine.Caption;
  const int t = g.rightTile();
  g.click(t);
  EXPECT_EQ(g.sound.played, std::vector<std::string>{"Bin/Melody/03.wav"});
  EXPECT_EQ(tile(t).Font.Color, clGreen);
  // place counts from 1 and asked from 0, so at place 2 the problem on show is asked[1].
  EXPECT_EQ(game().place, 2);
  EXPECT_EQ(game().rightAnswers, 1);
  EXPECT_EQ(g.form.rightGauge.Progress(), 1);
  EXPECT_EQ(g.form.rightCounter.Caption, "1");
  EXPECT_EQ(problemOnShow(game()), game().asked[1]);
  EXPECT_EQ(g.form.problemLine.Caption, problemText(game().asked[1]));
  EXPECT_NE(g.form.problemLine.Caption, first);
  EXPECT_TRUE(g.form.rightBlinkTimer.Enabled);
}

TEST_F(Answers, WrongAnswerCountsAndKeepsTheProblem) {
  const Problem problem = problemOnShow(game());
  for (int n = 1; n <= 3; ++n) {
    g.click(g.wrongTile());
    EXPECT_EQ(game().wrongAnswers, n);
    EXPECT_EQ(g.form.wrongGauge.Progress(), n);
    EXPECT_EQ(g.form.wrongCounter.Caption, std::to_string(n));
  }
  EXPECT_EQ(g.sound.played.back(), "Bin/Melody/02.wav");
  EXPECT_EQ(problemOnShow(game()), problem);
  EXPECT_EQ(game().place, 1);
}

TEST_F(Answers, TenWrongAnswersFillTheGaugeWhileTheLabelCountsOn) {
  for (int n = 0; n < 10; ++n) g.click(g.wrongTile());
  // The gauge is held at its maximum of 9, while the label follows the count itself.
  EXPECT_EQ(g.form.wrongGauge.Progress(), 9);
  EXPECT_EQ(g.form.wrongCounter.Caption, "10");
}

TEST_F(Answers, WrongCountsStopAt255InsteadOfWrappingToAPerfectRound) {
  for (int n = 0; n < 300; ++n) g.click(g.wrongTile());
  // A count that wrapped at 256 would stand at 300 - 256 = 44 here, and at 0 after 256 misses,
  // just like a round without mistakes.
  EXPECT_EQ(game().wrongAnswers, 255);
  EXPECT_EQ(g.form.wrongCounter.Caption, "255");
  // The red tile's 840 ms blink ends within this second, so the right answers begin with no wrong
  // blink running.
  g.advance(1000);
  for (int i = 0; i < 9; ++i) g.answerRight();
  EXPECT_FALSE(game().revealing) << "a round full of mistakes must not be revealed as perfect";
  EXPECT_TRUE(g.form.message.Visible);
}

TEST_F(Answers, BorderTilesDoNothingOutsideTheFinal) {
  for (int t = kFirstBorderTile; t <= kLastBorderTile; ++t) g.click(t);
  EXPECT_TRUE(g.sound.played.empty());
  EXPECT_EQ(game().wrongAnswers, 0);
  EXPECT_EQ(game().rightAnswers, 0);
  for (int t = kFirstBorderTile; t <= kLastBorderTile; ++t)
    EXPECT_EQ(tile(t).Font.Color, Form::tileColour(t));
}

TEST_F(Answers, ABlinkingRightTileIgnoresASecondClick) {
  const int t = g.rightTile();
  g.click(t);
  // The first click has moved the problem on, so judging this one would set the tile against the
  // next problem.
  g.click(t);  // a double click
  EXPECT_EQ(game().rightAnswers, 1);
  EXPECT_EQ(game().wrongAnswers, 0);
  EXPECT_EQ(g.sound.played.size(), 1u);
  EXPECT_EQ(tile(t).Font.Color, clGreen);
  g.advance(120);  // hidden by the first tick; shown again by the second
  g.advance(120);
  ASSERT_TRUE(tile(t).Visible);
  g.click(t);
  EXPECT_EQ(game().wrongAnswers, 0);
}

TEST_F(Answers, ADoubleClickOnTheLastTileOfAPerfectRoundStillRevealsThePicture) {
  for (int i = 0; i < 8; ++i) g.answerRight();
  const int last = g.rightTile();
  g.click(last);
  g.click(last);
  EXPECT_EQ(game().place, 10);
  g.advance(600);
  EXPECT_TRUE(game().revealing);
}

TEST_F(Answers, TheNinthRightAnswerLeavesTheNinthProblemOnThePanel) {
  for (int i = 0; i < 8; ++i) g.answerRight();
  EXPECT_EQ(problemOnShow(game()), (Problem{16, 2}));
  g.click(g.rightTile());
  // Place 10 lies past the round's nine problems, so the problem on show has to stay at the ninth
  // instead of following place.
  EXPECT_EQ(game().place, 10);
  EXPECT_EQ(problemOnShow(game()), (Problem{16, 2}));
  EXPECT_EQ(g.form.problemLine.Caption, "16 : 2 = ");
}

TEST_F(Answers, ABrokenRightAnswerSoundShowsTheErrorAndChangesNothing) {
  // The dispatcher keeps what a handler changed before an error, so the checks below hold only if
  // the sound is played before the tile, the counters and the problem are touched.
  g.sound.broken = {"Bin/Melody/03.wav"};
  const Problem problem = problemOnShow(game());
  const int t = g.rightTile();
  g.click(t);
  ASSERT_EQ(g.errorBox.shown.size(), 1u);
  EXPECT_EQ(g.errorBox.shown[0].title, "Kelmora 1.0");
  EXPECT_EQ(tile(t).Font.Color, 0x001D1D1Du);
  EXPECT_EQ(game().place, 1);
  EXPECT_EQ(game().rightAnswers, 0);
  EXPECT_EQ(g.form.rightGauge.Progress(), 0);
  EXPECT_EQ(g.form.rightCounter.Caption, "0");
  EXPECT_EQ(problemOnShow(game()), problem);
  EXPECT_FALSE(g.form.rightBlinkTimer.Enabled);
}

// The blinks tick by tick: {tick, right tile visible, wrong tile visible}.
TEST_F(Answers, BlinkTickTable) {
  const int right = g.rightTile();
  g.click(right);
  // Chosen after the right click, so it is wrong for the second problem. No time passes between
  // the clicks, so both blinks tick together.
  const int wrong = g.wrongTile();
  g.click(wrong);
  struct Row {
    int tick;
    bool rightShown, wrongShown;
  };
  // The right tile is hidden on odd ticks and shown on even ones until tick 5 leaves it hidden.
  // The wrong tile is shown on odd ticks and hidden on even ones, so tick 7 leaves it shown.
  const Row rows[] = {{1, false, true}, {2, true, false},  {3, false, true}, {4, true, false},
                      {5, false, true}, {6, false, false}, {7, false, true}};
  for (const Row& r : rows) {
    g.advance(120);
    EXPECT_EQ(tile(right).Visible, r.rightShown) << "tick " << r.tick;
    EXPECT_EQ(tile(wrong).Visible, r.wrongShown) << "tick " << r.tick;
    EXPECT_EQ(g.form.rightBlinkTimer.Enabled, r.tick < 5) << "tick " << r.tick;
    EXPECT_EQ(g.form.wrongBlinkTimer.Enabled, r.tick < 7) << "tick " << r.tick;
  }
  EXPECT_EQ(tile(right).Font.Color, clBlack);
  EXPECT_EQ(tile(wrong).Font.Color, clBlack);
}

TEST_F(Answers, TwoRightAnswers200msApartVanishTogether) {
  const int first = g.rightTile();
  g.click(first);
  g.advance(200);  // one tick has passed: the first is hidden
  const int second = g.rightTile();
  g.click(second);
  for (int tick = 1; tick <= 5; ++tick) {
    g.advance(120);
    // The first tile was hidden when the second, still shown, was clicked. Toggling each tile by
    // itself would keep them opposite, so a tick must give both the same visibility.
    EXPECT_EQ(tile(first).Visible, tile(second).Visible) << "tick " << tick;
  }
  EXPECT_FALSE(tile(first).Visible);
  EXPECT_FALSE(g.form.rightBlinkTimer.Enabled);
  EXPECT_EQ(tile(first).Font.Color, clBlack);
  EXPECT_EQ(tile(second).Font.Color, clBlack);
}

TEST_F(Answers, ARedTileClickedAgainStartsItsBlinkOver) {
  const int t = g.wrongTile();
  g.click(t);
  g.advance(5 * 120);  // tick 5: shown
  ASSERT_TRUE(tile(t).Visible);
  g.click(t);
  // These would be ticks 6 and 7 of the first blink and would end it; the timer still runs because
  // the second click started the count again.
  g.advance(2 * 120);
  EXPECT_TRUE(g.form.wrongBlinkTimer.Enabled) << "the blink begins again: 7 more ticks";
  g.advance(5 * 120);
  EXPECT_FALSE(g.form.wrongBlinkTimer.Enabled);
  EXPECT_TRUE(tile(t).Visible);
  EXPECT_EQ(tile(t).Font.Color, clBlack);
}

TEST_F(Answers, ARedTileJudgedRightLaterVanishes) {
  // A tile answered wrong now carries the answer to a later problem.
  const int t = g.wrongTile();
  g.click(t);
  g.advance(840);
  while (g.rightTile() != t) g.answerRight();
  g.click(t);
  g.advance(600);
  EXPECT_FALSE(tile(t).Visible);
}
