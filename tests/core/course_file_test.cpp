// A course file in Bin: read before the first deal, its rounds played to the victory, the level row
// drawn from it; one that cannot be read says why in the error box, and the designed game is played.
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

TEST(CourseFile, ACourseThatCannotBeReadSaysWhyAndTheDesignedGameIsPlayed) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"divisors=1,2", "а не на 1."},
      {"divisors=12", "а не на 12."},
      {"colour=red", "нет такой настройки: colour=red."},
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
