// Drawing the order a deal asks in: redraws of a duplicate, the groups, and the last slots last.
#include "game/draw_order.h"

#include <algorithm>
#include <random>

#include "doubles/seeded_random.h"
#include "rules_fixture.h"

TEST(DrawOrder, ADuplicateIsDrawnAgainAndComparedFromTheGroupsFirstPlace) {
  ScriptedRandom random;
  // 3, 5, then 3 (equal to place 1), 5 (equal to place 2), then 1, ...
  random.draws = {2, 4, 2, 4, 0, 1, 3, 5, 6, 7};
  EXPECT_EQ(drawOrder({{1, 9}}, random), (std::vector<int>{3, 5, 1, 2, 4, 6, 7, 8, 9}));
  EXPECT_EQ(random.drawCount, 10);
}

TEST(DrawOrder, TheGoButtonsRuleDrawsTheNextNineAsTheFirstAndTheLastSevenOfTheirOwn) {
  ScriptedRandom random;
  random.draws = {7, 6, 5, 4, 3, 2, 1, 0,  // the first nine: 8, 7, ..., 1, then 9
                  5, 5, 0, 4, 1, 3, 2};    // the last seven: 6, (6 again) 1, 5, 2, 4, 3, then 7
  EXPECT_EQ(drawOrder(designedCourse().rounds.front().draw, random),
            (std::vector<int>{8,  7,  6,  5,  4,  3,  2,  1,  9,  17, 16, 15, 14,
                              13, 12, 11, 10, 18, 24, 19, 23, 20, 22, 21, 25}));
  EXPECT_EQ(random.drawCount, 15);
}

// Whatever is drawn, each group asks each of its slots once and its last slot last.
TEST(DrawOrder, EveryGroupAsksEachOfItsSlotsOnceAndItsLastSlotLast) {
  SeededRandom random(12345);
  const DrawRule& rule = designedCourse().final.draw;
  for (int deal = 0; deal < 500; ++deal) {
    const std::vector<int> order = drawOrder(rule, random);
    ASSERT_EQ(order.size(), 25u);
    for (const DrawGroup& g : rule) {
      std::vector<int> slots(order.begin() + g.first - 1, order.begin() + g.last);
      EXPECT_EQ(slots.back(), g.last);
      std::sort(slots.begin(), slots.end());
      for (int k = g.first; k <= g.last; ++k) EXPECT_EQ(slots[static_cast<std::size_t>(k - g.first)], k);
    }
    for (int k = 10; k <= 18; ++k) EXPECT_EQ(order[k - 1], order[k - 10] + 9) << "place " << k;
  }
}
