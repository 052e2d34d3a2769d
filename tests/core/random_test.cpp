// The clock-seeded random source, driving the game's first problem.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/random.h"
#include "game_fixture.h"

TEST(StartUp, FirstProblemIsNeverTheLastSlotWithTheRealGenerator) {
  std::set<std::string> firsts;
  for (int run = 0; run < 300; ++run) {
    Game g(false);
    SystemRandom real;
    TForm1 form{FormServices{g.files, real, g.pictures, g.sound, g.urls}};
    form.FormCreate(&form);
    EXPECT_NE(form.Panel[1].Caption, "16 : 2 = ");
    EXPECT_EQ(form.Order[9], 9);
    firsts.insert(form.Panel[1].Caption);
  }
  // All eight other problems come first now and then.
  EXPECT_EQ(firsts.size(), 8u);
}
