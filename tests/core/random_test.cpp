// The clock-seeded random source, driving the game's first problem.
#include "core/random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game_fixture.h"

TEST(StartUp, FirstProblemIsNeverTheLastSlotWithTheRealGenerator) {
  std::set<std::string> firsts;
  for (int run = 0; run < 300; ++run) {
    Game g(false);
    SystemRandom real;
    GameSession session{{g.files, real, g.pictures, g.sound, g.urls, g.errorBox}};
    session.start();
    EXPECT_NE(problemOnShow(session.game()), (Problem{16, 2}));
    EXPECT_EQ(session.game().asked.back(), (Problem{16, 2}));
    firsts.insert(session.form.problemLine.Caption);
  }
  // All eight other problems come first now and then.
  EXPECT_EQ(firsts.size(), 8u);
}
