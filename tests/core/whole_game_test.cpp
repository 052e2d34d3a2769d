// Whole games on the headless core: every problem on show answered on a tile.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/bin_files.h"
#include "game_fixture.h"

namespace {

// Plays from start-up to the victory. With mistakes, every level (the final too) is first played
// with one wrong answer, which asks for it again, and then without.
void playToVictory(Game& g, bool withMistakes) {
  g.start();
  bool mistakeNext = withMistakes;
  for (int rounds = 1; !g.form.victoryCaption.Visible; ++rounds) {
    ASSERT_LE(rounds, 18) << "the game does not end";
    const int length = g.inFinal() ? 25 : 9;
    if (mistakeNext) {
      g.click(g.wrongTile());
      g.advance(840);
    }
    for (int i = 0; i < length; ++i) g.answerRight();
    g.advance(600);
    if (g.form.victoryCaption.Visible) break;
    const int level = g.level();
    g.go();
    EXPECT_EQ(g.level(), level) << "the Go button never changes the level";
    g.advance(1300);
    mistakeNext = withMistakes && !mistakeNext;
  }
}

}  // namespace

TEST(WholeGame, PerfectPlayReachesTheVictory) {
  Game g;
  playToVictory(g, false);
  EXPECT_EQ(g.level(), 9);
  for (const TPanel& p : g.form.levelPanels) EXPECT_EQ(p.BevelOuter, TBevelCut::bvRaised) << p.Caption;
  EXPECT_EQ(g.form.finalPanel.BevelOuter, TBevelCut::bvRaised);
  EXPECT_EQ(g.pictures.loaded.back(), "Bin/Image/26.jpg");
  EXPECT_TRUE(g.errorBox.shown.empty());
}

TEST(WholeGame, AGameWithMistakesInEveryRoundStillEndsInVictory) {
  Game g;
  playToVictory(g, true);
  EXPECT_TRUE(g.form.victoryCaption.Visible);
  EXPECT_EQ(g.form.victoryCaption.Caption, "Победа!");
  EXPECT_GE(g.sound.played.size(), 2u * (8 * 10 + 26));
}

// A view fetches ahead only what the list names: a file the game opens beyond it would come late.
TEST(WholeGame, EveryFileTheGameOpensIsInTheBinList) {
  Game g;
  playToVictory(g, true);
  const std::vector<std::string> listed = binFiles();
  std::vector<std::string> opened = g.pictures.loaded;
  opened.insert(opened.end(), g.sound.opened.begin(), g.sound.opened.end());
  ASSERT_GT(opened.size(), 100u);
  for (const std::string& file : opened) {
    EXPECT_NE(std::find(listed.begin(), listed.end(), file), listed.end()) << file;
  }
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size()) << "listed twice";
}
