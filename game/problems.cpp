// Every problem set of the game as data, and the drawing of the order in which a set is asked.
#include <array>
#include <cstdint>

#include "board/form.h"

namespace {

using NineProblems = std::array<const char*, 9>;

// Division by 2 at start-up: slots 8 and 9 are swapped against the level 1 set, so that
// "16 : 2 = " is always asked last in the first round of a run.
constexpr NineProblems kStartupSet = {"2 : 2 = ",  "4 : 2 = ",  "6 : 2 = ",  "8 : 2 = ", "10 : 2 = ",
                                      "12 : 2 = ", "14 : 2 = ", "18 : 2 = ", "16 : 2 = "};

// The sets of levels 1 to 8 (divisors 2 to 9); slot 9 of each is always asked last.
constexpr std::array<NineProblems, 9> kLevelSets = {{
    {},
    {"2 : 2 = ", "4 : 2 = ", "6 : 2 = ", "8 : 2 = ", "10 : 2 = ", "12 : 2 = ", "14 : 2 = ", "16 : 2 = ",
     "18 : 2 = "},
    {"3 : 3 = ", "6 : 3 = ", "9 : 3 = ", "12 : 3 = ", "15 : 3 = ", "18 : 3 = ", "21 : 3 = ", "27 : 3 = ",
     "24 : 3 = "},
    {"4 : 4 = ", "8 : 4 = ", "12 : 4 = ", "16 : 4 = ", "20 : 4 = ", "24 : 4 = ", "28 : 4 = ", "32 : 4 = ",
     "36 : 4 = "},
    {"5 : 5 = ", "10 : 5 = ", "15 : 5 = ", "20 : 5 = ", "25 : 5 = ", "30 : 5 = ", "35 : 5 = ", "45 : 5 = ",
     "40 : 5 = "},
    {"6 : 6 = ", "12 : 6 = ", "18 : 6 = ", "24 : 6 = ", "30 : 6 = ", "36 : 6 = ", "42 : 6 = ", "48 : 6 = ",
     "54 : 6 = "},
    {"7 : 7 = ", "14 : 7 = ", "21 : 7 = ", "28 : 7 = ", "35 : 7 = ", "42 : 7 = ", "63 : 7 = ", "56 : 7 = ",
     "49 : 7 = "},
    {"8 : 8 = ", "16 : 8 = ", "24 : 8 = ", "32 : 8 = ", "40 : 8 = ", "48 : 8 = ", "56 : 8 = ", "72 : 8 = ",
     "64 : 8 = "},
    {"9 : 9 = ", "18 : 9 = ", "27 : 9 = ", "36 : 9 = ", "45 : 9 = ", "54 : 9 = ", "81 : 9 = ", "72 : 9 = ",
     "63 : 9 = "},
}};

// The final: 25 mixed problems answered on all 25 tiles.
constexpr std::array<const char*, 25> kFinalSet = {
    "9 : 9 = ",  "32 : 8 = ", "28 : 4 = ", "30 : 6 = ", "63 : 7 = ", "27 : 9 = ", "35 : 7 = ",
    "24 : 8 = ", "36 : 4 = ", "64 : 8 = ", "45 : 9 = ", "56 : 8 = ", "28 : 7 = ", "36 : 9 = ",
    "54 : 6 = ", "42 : 7 = ", "32 : 4 = ", "54 : 9 = ", "16 : 8 = ", "21 : 7 = ", "63 : 9 = ",
    "48 : 8 = ", "56 : 7 = ", "72 : 8 = ", "72 : 9 = "};

// The border tiles' digits in the final, in the order they are set.
struct BorderCaption {
  int tile;
  const char* caption;
};
constexpr std::array<BorderCaption, 16> kFinalBorderCaptions = {{
    {10, "3"},
    {11, "4"},
    {15, "5"},
    {16, "6"},
    {14, "7"},
    {20, "8"},
    {23, "9"},
    {21, "3"},
    {24, "4"},
    {22, "5"},
    {25, "6"},
    {12, "7"},
    {18, "8"},
    {17, "9"},
    {19, "8"},
    {13, "9"},
}};

}  // namespace

void TForm1::LoadStartupSet() {
  for (int slot = 1; slot <= 9; ++slot) Problems[slot] = kStartupSet[slot - 1];
}

void TForm1::LoadLevelSet() {
  for (int level = 1; level <= 9; ++level) {
    if (Level != level) continue;
    if (level <= 8) {
      for (int slot = 1; slot <= 9; ++slot) Problems[slot] = kLevelSets[level][slot - 1];
    } else {
      Gauge2.MaxValue = 25;
      Gauge1.MaxValue = 25;
      for (int slot = 1; slot <= 25; ++slot) Problems[slot] = kFinalSet[slot - 1];
      for (const BorderCaption& b : kFinalBorderCaptions) xpButton[b.tile].Caption = b.caption;
    }
  }
}

namespace {

// Draws positions first .. last-1 as a permutation of 1 .. last-first: each new draw is
// compared with the earlier positions from the first on, and drawn again at the first equal
// one. The last position gets what is left, so the group's last slot is always asked last.
void drawGroup(std::array<std::uint8_t, 26>& order, RandomSource& random, int first, int last,
               std::uint8_t fullSum) {
  const int n = last - first;
  for (int k = first; k < last; ++k) {
    order[k] = static_cast<std::uint8_t>(random.Random(n) + 1);
    for (int j = first; j < k; ++j) {
      if (order[j] == order[k]) {
        order[k] = static_cast<std::uint8_t>(random.Random(n) + 1);
        j = first - 1;  // compare again from the group's first position
      }
    }
  }
  std::uint8_t sum = 0;
  for (int k = first; k < last; ++k) sum = static_cast<std::uint8_t>(sum + order[k]);
  order[last] = static_cast<std::uint8_t>(fullSum - sum);
}

}  // namespace

void TForm1::DrawOrder(bool allGroups) {
  drawGroup(Order, services_.random, 1, 9, 45);
  if (!allGroups) return;
  for (int k = 1; k <= 9; ++k) Order[k + 9] = static_cast<std::uint8_t>(Order[k] + 9);
  drawGroup(Order, services_.random, 19, 25, 28);
  for (int k = 19; k <= 25; ++k) Order[k] = static_cast<std::uint8_t>(Order[k] + 18);
}
