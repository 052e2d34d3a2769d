// Judging answers and the two answer blinks.
#include "game_fixture.h"

namespace {

// Plays rounds through the Game fixture and checks what clicks on tiles do to the counters,
// gauges, labels, sounds and blinks. Each test gets its own game, already started by SetUp; clicks
// act at once, while blinks move on only when advance lets time pass. A tick takes 120 ms: a right
// tile blinks for five ticks under Timer1 and ends hidden, a wrong one for seven under Timer2 and
// ends shown. rightTile and wrongTile go by the problem of the moment, so a test keeps their
// result before a click that moves the game on.
class Answers : public ::testing::Test {
 protected:
  void SetUp() override { g.start(); }
  TxpButton& tile(int i) { return g.form.xpButton[i]; }
  Game g;
};

}  // namespace

TEST_F(Answers, RightAnswerCountsAndMovesOnInThisOrder) {
  const std::string first = g.form.Panel[1].Caption;
  const int t = g.rightTile();
  g.click(t);
  // Comparing the whole list also shows that starting the game played nothing.
  EXPECT_EQ(g.sound.played, std::vector<std::string>{"Bin/Melody/03.wav"});
  EXPECT_EQ(tile(t).Font.Color, clGreen);
  EXPECT_EQ(g.form.Step, 2);
  EXPECT_EQ(g.form.RightCount, 1);
  EXPECT_EQ(g.form.Gauge2.Progress(), 1);
  EXPECT_EQ(g.form.Label7.Caption, "1");
  // Order turns a step into an index into Problems, so after the first answer the panel shows the
  // problem at Order[2].
  EXPECT_EQ(g.form.Panel[1].Caption, g.form.Problems[g.form.Order[2]].str());
  EXPECT_NE(g.form.Panel[1].Caption, first);
  EXPECT_TRUE(g.form.Timer1.Enabled);
}

TEST_F(Answers, WrongAnswerCountsAndKeepsTheProblem) {
  const std::string problem = g.form.Panel[1].Caption;
  for (int n = 1; n <= 3; ++n) {
    g.click(g.wrongTile());
    EXPECT_EQ(g.form.WrongCount, n);
    EXPECT_EQ(g.form.ErrorCount, n);
    EXPECT_EQ(g.form.Gauge1.Progress(), n);
    EXPECT_EQ(g.form.Label6.Caption, std::to_string(n));
  }
  EXPECT_EQ(g.sound.played.back(), "Bin/Melody/02.wav");
  EXPECT_EQ(g.form.Panel[1].Caption, problem);
  EXPECT_EQ(g.form.Step, 1);
}

TEST_F(Answers, TenWrongAnswersFillTheGaugeWhileTheLabelCountsOn) {
  for (int n = 0; n < 10; ++n) g.click(g.wrongTile());
  // The gauge stops at 9 while the counter behind the label goes on.
  EXPECT_EQ(g.form.Gauge1.Progress(), 9);
  EXPECT_EQ(g.form.Label6.Caption, "10");
}

TEST_F(Answers, WrongCountsStopAt255InsteadOfWrappingToAPerfectRound) {
  // A count kept in one byte would wrap to 0 at the 256th mistake and stand at 44 after 300.
  for (int n = 0; n < 300; ++n) g.click(g.wrongTile());
  EXPECT_EQ(g.form.WrongCount, 255);
  EXPECT_EQ(g.form.ErrorCount, 255);
  EXPECT_EQ(g.form.Label6.Caption, "255");
  // Longer than the 840 ms of a wrong blink, so no tile is still red when the right answers begin.
  g.advance(1000);
  for (int i = 0; i < 9; ++i) g.answerRight();
  EXPECT_FALSE(g.form.Timer3.Enabled) << "a round full of mistakes must not be revealed as perfect";
  EXPECT_TRUE(g.form.Memo1.Visible);
}

TEST_F(Answers, BorderTilesDoNothingOutsideTheFinal) {
  for (int t = kFirstBorderTile; t <= kLastBorderTile; ++t) g.click(t);
  EXPECT_TRUE(g.sound.played.empty());
  EXPECT_EQ(g.form.WrongCount, 0);
  EXPECT_EQ(g.form.RightCount, 0);
  for (int t = kFirstBorderTile; t <= kLastBorderTile; ++t)
    EXPECT_EQ(tile(t).Font.Color, TForm1::BorderColour(t));
}

TEST_F(Answers, ABlinkingRightTileIgnoresASecondClick) {
  const int t = g.rightTile();
  g.click(t);
  // The first click has already moved the game to the next problem, so judging this one would
  // count a mistake.
  g.click(t);  // a double click
  EXPECT_EQ(g.form.RightCount, 1);
  EXPECT_EQ(g.form.WrongCount, 0);
  EXPECT_EQ(g.sound.played.size(), 1u);
  EXPECT_EQ(tile(t).Font.Color, clGreen);
  g.advance(120);  // hidden by the first tick; shown again by the second
  g.advance(120);
  ASSERT_TRUE(tile(t).Visible);
  g.click(t);
  EXPECT_EQ(g.form.WrongCount, 0);
}

// A second click judged as wrong would spoil the perfect round, and Timer3 would not start the
// reveal. The 600 ms are the five ticks of the last tile's blink.
TEST_F(Answers, ADoubleClickOnTheLastTileOfAPerfectRoundStillRevealsThePicture) {
  for (int i = 0; i < 8; ++i) g.answerRight();
  const int last = g.rightTile();
  g.click(last);
  g.click(last);
  EXPECT_EQ(g.form.Step, 10);
  g.advance(600);
  EXPECT_TRUE(g.form.Timer3.Enabled);
}

TEST_F(Answers, TheNinthRightAnswerLeavesTheNinthProblemOnThePanel) {
  for (int i = 0; i < 8; ++i) g.answerRight();
  const std::string ninth = g.form.Panel[1].Caption;
  EXPECT_EQ(ninth, "16 : 2 = ");
  // Step goes on to 10, but a round has nine problems, so there is no new text for the panel.
  g.click(g.rightTile());
  EXPECT_EQ(g.form.Step, 10);
  EXPECT_EQ(g.form.Panel[1].Caption, ninth);
}

// The sound has to be played before the answer is recorded: when it fails, the colour, step,
// count, gauge, label and timer must all be as they were before the click.
TEST_F(Answers, ABrokenRightAnswerSoundShowsTheErrorAndChangesNothing) {
  g.sound.broken = {"Bin/Melody/03.wav"};
  const std::string problem = g.form.Panel[1].Caption;
  const int t = g.rightTile();
  g.click(t);
  ASSERT_EQ(g.errorBox.shown.size(), 1u);
  EXPECT_EQ(g.errorBox.shown[0].title, "Kelmora 1.0");
  // The colour of a tile not yet answered; a finished blink leaves clBlack instead.
  EXPECT_EQ(tile(t).Font.Color, 0x001D1D1Du);
  EXPECT_EQ(g.form.Step, 1);
  EXPECT_EQ(g.form.RightCount, 0);
  EXPECT_EQ(g.form.Gauge2.Progress(), 0);
  EXPECT_EQ(g.form.Label7.Caption, "0");
  EXPECT_EQ(g.form.Panel[1].Caption, problem);
  EXPECT_FALSE(g.form.Timer1.Enabled);
}

// The blinks tick by tick: {tick, right tile visible, wrong tile visible}.
TEST_F(Answers, BlinkTickTable) {
  const int right = g.rightTile();
  g.click(right);
  // Chosen after the right click, so it is wrong for the second problem. No time passes between
  // the clicks, so both blinks count the same ticks.
  const int wrong = g.wrongTile();
  g.click(wrong);
  struct Row {
    int tick;
    bool rightShown, wrongShown;
  };
  // The two blinks run in opposite phase: the right tile is hidden on odd ticks, the wrong one on
  // even ticks. Each stops on an odd tick, the right one hidden at 5 and the wrong one shown at 7.
  const Row rows[] = {{1, false, true}, {2, true, false},  {3, false, true}, {4, true, false},
                      {5, false, true}, {6, false, false}, {7, false, true}};
  for (const Row& r : rows) {
    g.advance(120);
    EXPECT_EQ(tile(right).Visible, r.rightShown) << "tick " << r.tick;
    EXPECT_EQ(tile(wrong).Visible, r.wrongShown) << "tick " << r.tick;
    EXPECT_EQ(g.form.Timer1.Enabled, r.tick < 5) << "tick " << r.tick;
    EXPECT_EQ(g.form.Timer2.Enabled, r.tick < 7) << "tick " << r.tick;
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
    // Both tiles blink under Timer1, so the second click must bring them into one phase although
    // the first is a tick ahead.
    EXPECT_EQ(tile(first).Visible, tile(second).Visible) << "tick " << tick;
  }
  EXPECT_FALSE(tile(first).Visible);
  EXPECT_FALSE(g.form.Timer1.Enabled);
  EXPECT_EQ(tile(first).Font.Color, clBlack);
  EXPECT_EQ(tile(second).Font.Color, clBlack);
}

TEST_F(Answers, ARedTileClickedAgainStartsItsBlinkOver) {
  const int t = g.wrongTile();
  g.click(t);
  g.advance(5 * 120);  // tick 5: shown
  ASSERT_TRUE(tile(t).Visible);
  g.click(t);
  // Without a restart these two ticks would be the sixth and seventh, and Timer2 would be off.
  g.advance(2 * 120);
  EXPECT_TRUE(g.form.Timer2.Enabled) << "the blink begins again: 7 more ticks";
  g.advance(5 * 120);
  EXPECT_FALSE(g.form.Timer2.Enabled);
  EXPECT_TRUE(tile(t).Visible);
  EXPECT_EQ(tile(t).Font.Color, clBlack);
}

TEST_F(Answers, ARedTileJudgedRightLaterVanishes) {
  // A tile answered wrong now carries the answer to a later problem.
  const int t = g.wrongTile();
  g.click(t);
  // Seven ticks of 120 ms: the wrong blink is over and the tile is shown again before it is needed
  // as a right answer.
  g.advance(840);
  while (g.rightTile() != t) g.answerRight();
  g.click(t);
  // Five ticks, the length of a right blink; the earlier mistake must not leave the tile on the
  // board.
  g.advance(600);
  EXPECT_FALSE(tile(t).Visible);
}
