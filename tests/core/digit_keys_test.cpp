// The digit keys: which tile a digit reaches, and that it is judged exactly as a click on it.
#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "game_fixture.h"

namespace {

// Runs a table of situations through one parameterised test. Each case's prepare function plays a
// started game up to the key press and returns the key, the tile it should reach and whether the
// answer should count. The test then notes focus, sounds and answers, presses the key and
// compares. A separate test covers keys that stand for no tile.
char digit(int n) { return static_cast<char>('0' + n); }

// What a key press should do: the tile that gets the click (0: none) and whether it counts.
struct Press {
  char key;
  int tile;
  bool counted;
};

struct Case {
  const char* what;
  std::function<Press(Game&)> prepare;  // plays the game up to the press
};

// A case prints, and is named in ctest's list, by what it is about.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// Test names may hold only letters, digits and underscores, so other characters are dropped and
// the next letter is made a capital: "a wrong digit on a regular board" becomes
// AWrongDigitOnARegularBoard.
std::string caseName(const Case& c) {
  std::string name;
  bool capital = true;
  for (const char* p = c.what; *p != '\0'; ++p) {
    // The cast matters because isalnum is undefined for a negative char.
    if (std::isalnum(static_cast<unsigned char>(*p)) == 0) {
      capital = true;
      continue;
    }
    name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
    capital = false;
  }
  return name;
}

// Plays into the final and lets its deal-in finish.
void intoTheFinal(Game& g) {
  g.playPerfectlyUpTo(9);
  g.advance(1300);
}

const Case kCases[] = {
    {"the answer on a regular board",
     [](Game& g) {
       return Press{digit(g.quotient()), g.quotient(), true};
     }},
    {"a wrong digit on a regular board",
     [](Game& g) {
       // Gives the next digit, with 9 going round to 1, so it stays within 1 to 9 and differs from
       // the quotient: 4 gives 5, 9 gives 1.
       const int wrong = g.quotient() % 9 + 1;
       return Press{digit(wrong), wrong, true};
     }},
    {"in the final, 3 reaches answer tile 3 before border tiles 10 and 21",
     [](Game& g) {
       intoTheFinal(g);
       return Press{'3', 3, true};
     }},
    {"in the final, once tile 3 has gone, 3 reaches border tile 10",
     [](Game& g) {
       intoTheFinal(g);
       while (g.form.tile(3).Visible) g.answerRight();
       return Press{'3', 10, true};
     }},
    {"in the final, once tiles 3 and 10 have gone, 3 reaches border tile 21",
     [](Game& g) {
       intoTheFinal(g);
       while (g.form.tile(10).Visible) g.answerRight();
       return Press{'3', 21, true};
     }},
    {"a tile answered right and vanished",
     [](Game& g) {
       const int q = g.quotient();
       g.answerRight();
       return Press{digit(q), 0, false};
     }},
    {"a green tile takes the click and ignores it",
     [](Game& g) {
       // Read before the key press, which moves the problem on and changes the quotient. The tile
       // is still blinking at the second press, so it takes the focus but no answer is counted.
       const int q = g.quotient();
       g.key(digit(q));
       return Press{digit(q), q, false};
     }},
    {"a red tile is judged afresh",
     [](Game& g) {
       const int wrong = g.quotient() % 9 + 1;
       g.key(digit(wrong));
       // A wrong answer keeps the problem, so the same digit is wrong again and counts a second
       // time.
       return Press{digit(wrong), wrong, true};
     }},
    {"during the deal-in, a tile not dealt yet",
     [](Game& g) {
       g.playPerfectRound();
       g.go();
       g.advance(150);  // tiles 1, 3 and 5 are back
       return Press{'2', 0, false};
     }},
    {"during the deal-in, a tile dealt already",
     [](Game& g) {
       g.playPerfectRound();
       g.go();
       g.advance(150);
       return Press{'5', 5, true};
     }},
    {"a border tile showing a digit outside the final",
     [](Game& g) {
       while (g.form.tile(4).Visible) g.answerRight();
       // Tile 4 has gone, so this border tile is the one left showing a 4; the key must still pass
       // it by.
       g.form.tile(14).Caption = "4";
       return Press{'4', 0, false};
     }},
};

class DigitKeys : public ::testing::TestWithParam<Case> {};

TEST_P(DigitKeys, ReachTheFirstTileInTabOrderThatShowsTheDigit) {
  SCOPED_TRACE(GetParam().what);
  Game g;
  g.start();
  // Must come before the values below are noted, since preparing a case can itself play sounds,
  // count answers and move the focus.
  const Press press = GetParam().prepare(g);
  const TControl* focusBefore = g.form.ActiveControl;
  const std::size_t soundsBefore = g.sound.played.size();
  const int answersBefore = g.game().rightAnswers + g.game().wrongAnswers;
  // Worked out before the press, because a right answer brings up the next problem and its
  // quotient.
  const bool right = press.key - '0' == g.quotient();

  g.key(press.key);

  const int answers = g.game().rightAnswers + g.game().wrongAnswers - answersBefore;
  EXPECT_EQ(answers, press.counted ? 1 : 0);
  EXPECT_EQ(g.sound.played.size() - soundsBefore, press.counted ? 1u : 0u);
  if (press.tile == 0) {
    EXPECT_EQ(g.form.ActiveControl, focusBefore) << "the focus stays where it was";
    return;
  }
  // Holds for uncounted presses too: a green tile gets the focus although its click is ignored.
  EXPECT_EQ(g.form.ActiveControl, &g.form.tile(press.tile));
  if (press.counted) {
    EXPECT_EQ(g.form.tile(press.tile).Font.Color, right ? clGreen : clRed);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DigitKeys, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return caseName(info.param); });

TEST(DigitKeysOther, KeysOtherThanOneToNineDoNothing) {
  Game g;
  g.start();
  for (char k : {'0', 'a', ' ', '\r', ':', '\0'}) g.key(k);
  EXPECT_TRUE(g.sound.played.empty());
  EXPECT_EQ(g.game().rightAnswers + g.game().wrongAnswers, 0);
  EXPECT_EQ(g.form.ActiveControl, nullptr);
}

}  // namespace
