// Problem sets and the drawing order.
#include <algorithm>
#include <map>
#include <numeric>

#include "game_fixture.h"

namespace {

struct ParsedProblem {
  int dividend, divisor;
};

// Reads a problem text the way the answer check does, and checks its shape on the way.
ParsedProblem parse(const std::string& text) {
  const auto colon = text.find(':');
  EXPECT_NE(colon, std::string::npos) << text;
  EXPECT_EQ(text.substr(colon - 1, 3), " : ") << text;
  // Nothing may follow the one character after the space but " = ", which holds the divisor to a
  // single digit.
  EXPECT_EQ(text.substr(colon + 3), " = ") << text;
  EXPECT_LE(text.size(), 9u) << text;
  // In "18 : 2 = " the colon is at index 3, so the dividend is the two characters from 0 and the
  // divisor is the one at index 5.
  return {std::stoi(text.substr(0, colon - 1)), std::stoi(text.substr(colon + 2, 1))};
}

// Plays through to the level wanted (by perfect rounds) and deals it with the Go button.
void dealLevel(Game& g, int level) {
  g.start();
  g.playPerfectlyUpTo(level);
  // The start-up set ends with 16 : 2 but the regular set of level 1 with 18 : 2, so level 1 too
  // must be dealt by the Go button. The mistake keeps the game on this level; a perfect round
  // would move it to level 2.
  if (level == 1) {  // a round with a mistake, then the same level dealt again
    g.click(g.wrongTile());
    g.advance(900);
    for (int i = 0; i < 9; ++i) g.answerRight();
    g.go();
  }
}

}  // namespace

TEST(ProblemSets, EveryRegularSetAsksEachQuotientOnceAndItsLastSlotLast) {
  // {level, the problem always asked last}
  const std::map<int, std::string> lastProblem = {{1, "18 : 2 = "}, {2, "24 : 3 = "}, {3, "36 : 4 = "},
                                                  {4, "40 : 5 = "}, {5, "54 : 6 = "}, {6, "49 : 7 = "},
                                                  {7, "64 : 8 = "}, {8, "63 : 9 = "}};
  for (const auto& [level, last] : lastProblem) {
    // A new game for each level, because dealLevel plays up from the start-up state.
    Game g;
    dealLevel(g, level);
    ASSERT_EQ(g.form.Level, level);
    std::set<int> quotients;
    for (int slot = 1; slot <= 9; ++slot) {
      const auto p = parse(g.form.Problems[slot]);
      EXPECT_EQ(p.divisor, level + 1) << "level " << level << " slot " << slot;
      EXPECT_EQ(p.dividend % p.divisor, 0);
      quotients.insert(p.dividend / p.divisor);
    }
    // Nine slots giving nine different quotients leave no room for a repeat, so comparing the sets
    // is enough.
    EXPECT_EQ(quotients, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "level " << level;
    // Order maps a position in the round to a slot of Problems; position 9 is the last question.
    EXPECT_EQ(g.form.Problems[g.form.Order[9]].str(), last) << "level " << level;
  }
}

// The start-up set has 18 : 2 and 16 : 2 in slots 8 and 9, the reverse of the regular set for
// division by 2.
TEST(ProblemSets, StartUpSetAsksSixteenLast) {
  Game g;
  g.start();
  EXPECT_EQ(g.form.Problems[8].str(), "18 : 2 = ");
  EXPECT_EQ(g.form.Problems[9].str(), "16 : 2 = ");
  EXPECT_EQ(g.form.Problems[g.form.Order[9]].str(), "16 : 2 = ");
}

TEST(ProblemSets, TheFinalMatchesItsBoard) {
  Game g;
  dealLevel(g, 9);
  const TForm1& f = g.form;
  ASSERT_EQ(f.Level, 9);
  // Quotients repeat in the final, so multisets are needed: equal ones mean that each problem has
  // its own tile to clear.
  std::multiset<int> asked, board;
  for (int slot = 1; slot <= 25; ++slot) {
    const auto p = parse(f.Problems[slot]);
    asked.insert(p.dividend / p.divisor);
  }
  for (int tile = 1; tile <= 25; ++tile) board.insert(std::stoi(f.xpButton[tile].Caption));
  EXPECT_EQ(asked, board);
  EXPECT_EQ(board.count(1), 1u);
  EXPECT_EQ(board.count(2), 1u);
  EXPECT_EQ(board.count(8), 4u);
  EXPECT_EQ(board.count(9), 4u);
  // Positions 9, 18 and 25 close the three groups of 9, 9 and 7 problems, and each has a fixed
  // problem.
  EXPECT_EQ(f.Problems[f.Order[9]].str(), "36 : 4 = ");
  EXPECT_EQ(f.Problems[f.Order[18]].str(), "54 : 9 = ");
  EXPECT_EQ(f.Problems[f.Order[25]].str(), "72 : 9 = ");
  // The board of the final, row by row.
  const int rows[5][5] = {
      {10, 14, 15, 16, 11}, {20, 1, 2, 3, 23}, {21, 4, 5, 6, 24}, {22, 7, 8, 9, 25}, {12, 18, 17, 19, 13}};
  // Runs parallel to rows: tile 10 in the top left corner shows 3, and the inner tiles 1 to 9 show
  // their own numbers.
  const int digits[5][5] = {
      {3, 7, 5, 6, 4}, {8, 1, 2, 3, 9}, {3, 4, 5, 6, 4}, {5, 7, 8, 9, 6}, {7, 8, 9, 8, 9}};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(f.xpButton[rows[r][c]].Caption, std::to_string(digits[r][c]));
  EXPECT_EQ(f.Gauge1.MaxValue, 25);
  EXPECT_EQ(f.Gauge2.MaxValue, 25);
}

TEST(DrawingOrder, ADuplicateIsDrawnAgainAndComparedFromTheFirstPosition) {
  Game g;
  // Picture, then the first group: 3, 5, then 3 (equal to position 1), 5 (equal to 2), then 1 ...
  g.random.draws = {0, 2, 4, 2, 4, 0, 1, 3, 5, 6, 7};
  g.start();
  // A draw n stands for slot n + 1. Element 0 is padding, since positions count from 1.
  const std::array<int, 10> expected = {0, 3, 5, 1, 2, 4, 6, 7, 8, 9};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(g.form.Order[k], expected[k]) << k;
  // One draw for the picture, eight for positions 1 to 8 and two for the duplicates; position 9 is
  // fixed and takes no draw.
  EXPECT_EQ(g.random.drawCount, 11);
}

TEST(DrawingOrder, EveryDealDrawsAllThreeGroups) {
  Game g;
  g.start();
  g.playPerfectRound();
  // Fifteen draws serve 25 positions: the middle group draws nothing, and 9, 18 and 25 are fixed.
  // In the group of seven a draw n stands for slot 19 + n, so 5 gives 24.
  g.random.draws = {7, 6, 5, 4, 3, 2, 1, 0,  // first group: 8, 7, ..., 1
                    5, 5, 0, 4, 1, 3, 2};    // the group of seven: 6, (6 again) 1, 5, 2, 4, 3
  g.go();
  const TForm1& f = g.form;
  const std::array<int, 26> expected = {0,  8,  7,  6,  5,  4,  3,  2,  1,  9,  17, 16, 15,
                                        14, 13, 12, 11, 10, 18, 24, 19, 23, 20, 22, 21, 25};
  for (int k = 1; k <= 25; ++k) EXPECT_EQ(f.Order[k], expected[k]) << k;
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(f.Order[k + 9], f.Order[k] + 9);
}

// Each regular set holds (k x d) : d in slot k, but for the slots its own table moves.
TEST(ProblemSets, EverySlotOfEveryRegularSetAsTabled) {
  // In levels 2, 4 and 7 slots 8 and 9 change places; in levels 6 and 8 slots 7 and 9 do, and slot
  // 8 keeps its usual problem.
  struct Exception {
    int level, slot;
    const char* text;
  };
  const Exception exceptions[] = {{2, 8, "27 : 3 = "}, {2, 9, "24 : 3 = "}, {4, 8, "45 : 5 = "},
                                  {4, 9, "40 : 5 = "}, {6, 7, "63 : 7 = "}, {6, 8, "56 : 7 = "},
                                  {6, 9, "49 : 7 = "}, {7, 8, "72 : 8 = "}, {7, 9, "64 : 8 = "},
                                  {8, 7, "81 : 9 = "}, {8, 8, "72 : 9 = "}, {8, 9, "63 : 9 = "}};
  Game g;
  g.start();
  for (int level = 1; level <= 8; ++level) {
    // The level is set by hand and its set loaded directly, so no rounds have to be played and no
    // order is drawn.
    g.form.Level = static_cast<std::uint8_t>(level);
    g.form.LoadLevelSet();
    const int d = level + 1;
    for (int slot = 1; slot <= 9; ++slot) {
      std::string expected = std::to_string(slot * d) + " : " + std::to_string(d) + " = ";
      for (const Exception& e : exceptions) {
        if (e.level == level && e.slot == slot) expected = e.text;
      }
      EXPECT_EQ(g.form.Problems[slot].str(), expected) << "level " << level << " slot " << slot;
    }
    // One game serves all eight loads, so a stray write by an earlier level would still show here.
    for (int slot = 10; slot <= 25; ++slot)
      EXPECT_TRUE(g.form.Problems[slot].empty()) << "a regular set writes slots 1 to 9 only";
  }
}
