// A course file in Bin: read before the first deal, its rounds played to the victory, the level row
// drawn from it; one that cannot be read says why in the error box, and the designed game is played.
#include <cstdlib>

#include "game/course_text.h"
#include "game_fixture.h"

namespace {

const std::string kCourseFileOnDisk = "Bin/course.txt";

}  // namespace

TEST(CourseFile, ACourseOfSixToNineMixedPlaysToTheVictory) {
  Game g;
  g.files.texts[kCourseFileOnDisk] = "divisors=6,7,8,9&rounds=mixed\n";
  g.start();
  EXPECT_TRUE(g.errorBox.shown.empty());
  ASSERT_EQ(g.session.course().rounds.size(), 4u);
  // Four panels, the rounds' numbers, and the final's after them, the row centred.
  for (int i = 0; i < kLevelPanels; ++i) EXPECT_EQ(g.form.levelPanels[i].Visible, i < 4) << i;
  EXPECT_EQ(g.form.levelPanels[0].Caption, "1");
  EXPECT_EQ(g.form.levelPanels[3].Caption, "4");
  EXPECT_EQ(g.form.finalPanel.Left - g.form.levelPanels[0].Left,
            Form::kLevelPanelLeft[4] - Form::kLevelPanelLeft[0]);
  EXPECT_EQ(g.form.levelPanels[0].Left - Form::kLevelPanelLeft[0],
            Form::kFinalPanelLeft - g.form.finalPanel.Left);
  std::set<int> divisorsAsked;
  for (int rounds = 1; !g.form.victoryCaption.Visible; ++rounds) {
    ASSERT_LE(rounds, 5) << "the course does not end";
    const int length = g.inFinal() ? 25 : 9;
    for (int i = 0; i < length; ++i) {
      divisorsAsked.insert(problemOnShow(g.game()).divisor);
      g.answerRight();
    }
    g.advance(600);
    if (g.form.victoryCaption.Visible) break;
    EXPECT_EQ(g.form.message.Lines[1], g.inFinal() ? "  Переходим к финалу" : "  Переходим к делению на 6–9");
    g.go();
    g.advance(1300);
  }
  EXPECT_EQ(divisorsAsked, (std::set<int>{6, 7, 8, 9}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g.form.levelPanels[i].BevelOuter, TBevelCut::bvRaised) << i;
  EXPECT_EQ(g.form.finalPanel.BevelOuter, TBevelCut::bvRaised);
}

// Without the final, the row has no final's panel and is centred without it; the last round's
// reveal lights its panel, plays the victory's sound and flashes the victory caption.
TEST(CourseFile, ACourseWithoutTheFinalEndsInTheVictoryAfterItsLastRound) {
  Game g;
  g.files.texts[kCourseFileOnDisk] = "divisors=8,9&final=no";
  g.start();
  ASSERT_TRUE(g.errorBox.shown.empty());
  EXPECT_FALSE(g.form.finalPanel.Visible);
  const TPanel& first = g.form.levelPanels[0];
  const TPanel& last = g.form.levelPanels[1];
  const int designedMiddle = Form::kLevelPanelLeft[0] + Form::kFinalPanelLeft + g.form.finalPanel.Width;
  EXPECT_LE(std::abs(first.Left + last.Left + last.Width - designedMiddle), 1) << "the row is centred";
  g.playPerfectRound();
  g.go();
  g.advance(1300);
  for (int i = 0; i < 9; ++i) g.answerRight();
  EXPECT_FALSE(g.form.victoryCaption.Visible) << "the victory waits for the reveal";
  g.advance(600);
  EXPECT_TRUE(g.form.victoryCaption.Visible);
  EXPECT_EQ(g.sound.played.back(), "Bin/Melody/26.wav");
  EXPECT_EQ(last.BevelOuter, TBevelCut::bvRaised);
  EXPECT_FALSE(g.form.message.Visible);
  EXPECT_TRUE(g.form.dealTimer.Enabled);
  EXPECT_EQ(g.form.dealTimer.Interval, 400);
  const TColor resting = g.form.victoryCaption.Font.Color;
  g.advance(400);
  EXPECT_NE(g.form.victoryCaption.Font.Color, resting) << "the caption flashes";
  const bool tilesBefore = g.form.tile(1).Visible;
  const int deals = g.game().deals;
  g.go();
  g.advance(1300);
  EXPECT_EQ(g.game().deals, deals) << "Go deals nothing after the victory";
  EXPECT_EQ(g.form.tile(1).Visible, tilesBefore) << "the flashing deals no tile in";
}

// A missed problem asked again later: the problem line moves on at a miss, the gauges count the
// round's nine problems, and a round with misses is revealed and praised as solved.
TEST(CourseFile, AMissedProblemComesBackLaterAndTheRoundIsWon) {
  Game g;
  g.files.texts[kCourseFileOnDisk] = "missed=later";
  g.start();
  ASSERT_TRUE(g.errorBox.shown.empty());
  const std::string missed = g.form.problemLine.Caption;
  g.click(g.wrongTile());
  EXPECT_NE(g.form.problemLine.Caption, missed);
  EXPECT_EQ(g.form.wrongCounter.Caption, "1");
  g.advance(840);
  for (int i = 0; i < 9; ++i) g.answerRight();
  EXPECT_EQ(g.form.rightGauge.Progress(), 9);
  EXPECT_EQ(g.form.rightGauge.MaxValue, 9);
  EXPECT_EQ(g.form.wrongGauge.MaxValue, 9);
  EXPECT_TRUE(g.form.revealTimer.Enabled) << "a round with a miss is won";
  g.advance(600);
  EXPECT_EQ(g.form.message.Lines[0], "  Молодец! Всё решено!");
  EXPECT_EQ(g.form.message.Lines[1], "  Переходим к делению на 3");
}

TEST(CourseFile, ACourseThatCannotBeReadSaysWhyAndTheDesignedGameIsPlayed) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"divisors=1,2", "а не на 1."},
      {"divisors=12", "а не на 12."},
      {"colour=red", "нет такой настройки: colour=red."},
      {"final=maybe", "у настройки нет такого значения: final=maybe."},
  };
  for (const auto& c : cases) {
    Game g;
    g.files.texts[kCourseFileOnDisk] = c.text;
    g.start();
    ASSERT_EQ(g.errorBox.shown.size(), 1u) << c.text;
    EXPECT_EQ(g.errorBox.shown[0].title, "Kelmora 1.0");
    EXPECT_NE(g.errorBox.shown[0].message.find(c.says), std::string::npos) << g.errorBox.shown[0].message;
    EXPECT_EQ(g.session.course().rounds.size(), 8u) << c.text;
    EXPECT_EQ(problemOnShow(g.game()).divisor, 2) << c.text;
    EXPECT_EQ(g.form.levelPanels[7].Caption, ":9");
  }
  // Ten kilobytes: refused before it is read through.
  Game g;
  g.files.texts[kCourseFileOnDisk] = "divisors=6&" + std::string(10 * 1024, ' ');
  g.start();
  ASSERT_EQ(g.errorBox.shown.size(), 1u);
  EXPECT_NE(g.errorBox.shown[0].message.find("в нём больше 1000 знаков."), std::string::npos);
  EXPECT_EQ(g.session.course().rounds.size(), 8u);
}
