// The controls' creation and Tab orders every view follows.
#include "board/control_order.h"

#include <set>

#include "game_fixture.h"

// Checks the two control lists position by position. In creation order a later control lies above
// an earlier one, so stacking is tested by comparing indexes, and a set of addresses finds any
// control listed twice.
TEST(ControlOrder, EveryControlIsCreatedOnceAndTheBoardStacksAboveThePicture) {
  Game g;
  const std::vector<PlacedControl> all = controlsInCreationOrder(g.form);
  std::set<const TControl*> seen;
  for (const PlacedControl& p : all) EXPECT_TRUE(seen.insert(p.control).second) << p.control->Name;
  // 2 images, 8 labels, 2 gauges, a bevel, 26 buttons, 10 panels, the memo.
  EXPECT_EQ(all.size(), 2u + 8 + 2 + 1 + 26 + 10 + 1);
  // A control that is not in the list gets the list's size, an index past the end, so a missing
  // lower control fails the comparisons below.
  const auto at = [&all](const TControl& c) {
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].control == &c) return i;
    }
    return all.size();
  };
  EXPECT_EQ(at(g.form.background), 0u) << "the background lies beneath everything";
  EXPECT_LT(at(g.form.picture), at(g.form.tile(1)));
  EXPECT_LT(at(g.form.levelPanels.back()), at(g.form.tile(kFirstBorderTile)));
  EXPECT_EQ(all.back().control, &g.form.finalPanel) << "the final's panel lies on top";
}

TEST(ControlOrder, TabRunsThroughTheAnswerTilesTheBorderTheMessageThenGo) {
  Game g;
  const std::vector<TControl*> tabs = tabOrder(g.form);
  ASSERT_EQ(tabs.size(), 27u);
  // Tiles are numbered from 1 and the list from 0; the 25 tiles fill indexes 0 to 24.
  for (int i = kFirstAnswerTile; i <= kLastBorderTile; ++i) EXPECT_EQ(tabs[i - 1], &g.form.tile(i)) << i;
  EXPECT_EQ(tabs[25], &g.form.message);
  EXPECT_EQ(tabs[26], &g.form.goButton);
}
