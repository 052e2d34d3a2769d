// The designed course: what each round asks, the opening's order, and the final's board.
#include "game/course.h"

#include <map>
#include <set>

#include "rules_fixture.h"

TEST(Course, EveryRegularRoundAsksEachQuotientOnceOfItsOwnDivisor) {
  // {round, divisor, the problem in its last slot, always asked last}
  const struct {
    int round, divisor;
    Problem last;
  } rounds[] = {{0, 2, {18, 2}}, {1, 3, {24, 3}}, {2, 4, {36, 4}}, {3, 5, {40, 5}},
                {4, 6, {54, 6}}, {5, 7, {49, 7}}, {6, 8, {64, 8}}, {7, 9, {63, 9}}};
  const Course& c = designedCourse();
  ASSERT_EQ(c.rounds.size(), 8u);
  for (const auto& r : rounds) {
    const Round& round = roundOf(c, r.round);
    EXPECT_EQ(divisorOf(c, r.round), r.divisor);
    std::set<int> quotients;
    for (const Problem& p : round.problems) {
      EXPECT_EQ(p.divisor, r.divisor) << "round " << r.round;
      EXPECT_EQ(p.dividend % p.divisor, 0) << "round " << r.round;
      quotients.insert(p.quotient());
    }
    EXPECT_EQ(quotients, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "round " << r.round;
    EXPECT_EQ(round.problems.back(), r.last) << "round " << r.round;
  }
}

// Each regular set holds (k x d) : d in slot k, but for the slots its own table moves.
TEST(Course, EverySlotOfEveryRegularSetAsTabled) {
  const std::map<std::pair<int, int>, Problem> moved = {
      {{1, 8}, {27, 3}}, {{1, 9}, {24, 3}}, {{3, 8}, {45, 5}}, {{3, 9}, {40, 5}},
      {{5, 7}, {63, 7}}, {{5, 8}, {56, 7}}, {{5, 9}, {49, 7}}, {{6, 8}, {72, 8}},
      {{6, 9}, {64, 8}}, {{7, 7}, {81, 9}}, {{7, 8}, {72, 9}}, {{7, 9}, {63, 9}}};
  const Course& c = designedCourse();
  for (int round = 0; round < 8; ++round) {
    const int d = round + 2;
    for (int slot = 1; slot <= 9; ++slot) {
      const auto m = moved.find({round, slot});
      const Problem expected = m != moved.end() ? m->second : Problem{slot * d, d};
      EXPECT_EQ(c.rounds[static_cast<std::size_t>(round)].problems[static_cast<std::size_t>(slot - 1)],
                expected)
          << "round " << round << " slot " << slot;
    }
  }
}

TEST(Course, TheOpeningIsDivisionByTwoWithSixteenAskedLast) {
  const Course& c = designedCourse();
  std::vector<Problem> swapped = c.rounds.front().problems;
  std::swap(swapped[7], swapped[8]);
  EXPECT_EQ(c.opening.problems, swapped);
  EXPECT_EQ(c.opening.problems.back(), (Problem{16, 2}));
}

TEST(Course, TheFinalsQuotientsAreTheNumbersOnItsTiles) {
  Rules r;
  r.make(move::Start{});
  r.reach(8);
  ASSERT_TRUE(isFinal(r.course, r.state.roundDealt));
  std::multiset<int> asked, board;
  for (const Problem& p : r.course.final.problems) asked.insert(p.quotient());
  for (int tile = 1; tile <= kTiles; ++tile) board.insert(tileNumber(r.course, r.state, tile));
  EXPECT_EQ(asked, board);
  EXPECT_EQ(board.count(1), 1u);
  EXPECT_EQ(board.count(8), 4u);
  EXPECT_EQ(board.count(9), 4u);
  // The board of the final, row by row, by tile number and the number it shows.
  const int rows[5][5] = {
      {10, 14, 15, 16, 11}, {20, 1, 2, 3, 23}, {21, 4, 5, 6, 24}, {22, 7, 8, 9, 25}, {12, 18, 17, 19, 13}};
  const int numbers[5][5] = {
      {3, 7, 5, 6, 4}, {8, 1, 2, 3, 9}, {3, 4, 5, 6, 4}, {5, 7, 8, 9, 6}, {7, 8, 9, 8, 9}};
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col)
      EXPECT_EQ(tileNumber(r.course, r.state, rows[row][col]), numbers[row][col]) << rows[row][col];
}

TEST(Course, TheBorderTilesShowNoNumberBeforeTheFinal) {
  Rules r;
  r.make(move::Start{});
  r.reach(7);
  for (int tile = kFirstBorderTile; tile <= kLastBorderTile; ++tile)
    EXPECT_EQ(tileNumber(r.course, r.state, tile), 0) << tile;
  for (int tile = kFirstAnswerTile; tile <= kLastAnswerTile; ++tile)
    EXPECT_EQ(tileNumber(r.course, r.state, tile), tile);
}

// A teacher's choices make their course; the designed game's make the designed course.
TEST(Course, TheDesignedChoicesMakeTheDesignedCourse) {
  const Course& d = designedCourse();
  const Course c = courseOf(CourseChoices{});
  EXPECT_EQ(c.opening.problems, d.opening.problems);
  ASSERT_EQ(c.rounds.size(), d.rounds.size());
  for (std::size_t r = 0; r < d.rounds.size(); ++r) EXPECT_EQ(c.rounds[r].problems, d.rounds[r].problems);
  EXPECT_EQ(c.final.problems, d.final.problems);
  EXPECT_EQ(c.borderNumbers, d.borderNumbers);
}

TEST(Course, ChosenDivisorsAreEachTheDesignedRoundInTheOrderGiven) {
  const Course& d = designedCourse();
  const Course c = courseOf(CourseChoices{{9, 6}});
  ASSERT_EQ(c.rounds.size(), 2u);
  EXPECT_EQ(c.rounds[0].problems, d.rounds[7].problems);
  EXPECT_EQ(c.rounds[1].problems, d.rounds[4].problems);
  // The start-up deals the first round on nine places, as it deals the designed opening.
  EXPECT_EQ(c.opening.problems, d.rounds[7].problems);
  EXPECT_EQ(c.opening.draw, d.opening.draw);
  EXPECT_EQ(levelName(c, 0), "9");
  EXPECT_EQ(levelPanelCaption(c, 1), ":6");
  EXPECT_TRUE(isFinal(c, 2));
}

// Mixed rounds: each asks every quotient once, so that each answer tile is answered once; together
// they ask every fact of the chosen divisors once.
TEST(Course, MixedRoundsAskEveryFactOfTheChosenDivisorsOnce) {
  const std::vector<int> divisors{6, 7, 8, 9};
  const Course c = courseOf(CourseChoices{divisors, true});
  ASSERT_EQ(c.rounds.size(), divisors.size());
  std::set<std::pair<int, int>> facts;
  for (std::size_t r = 0; r < c.rounds.size(); ++r) {
    std::set<int> quotients, used;
    for (const Problem& p : c.rounds[r].problems) {
      EXPECT_EQ(p.dividend % p.divisor, 0);
      quotients.insert(p.quotient());
      used.insert(p.divisor);
      facts.insert({p.divisor, p.quotient()});
    }
    EXPECT_EQ(quotients, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "round " << r;
    EXPECT_EQ(used, (std::set<int>{6, 7, 8, 9})) << "round " << r;
    EXPECT_EQ(levelName(c, static_cast<int>(r)), "6–9");
    EXPECT_EQ(levelPanelCaption(c, static_cast<int>(r)), std::to_string(r + 1));
    EXPECT_EQ(divisorOf(c, static_cast<int>(r)), 0);
  }
  EXPECT_EQ(facts.size(), 36u);
  EXPECT_EQ(c.opening.problems, c.rounds[0].problems);
  EXPECT_EQ(levelName(courseOf(CourseChoices{{3, 7, 5}, true}), 0), "3, 5, 7");
}

// The final keeps its 25 quotients on their tiles and asks them of the chosen divisors only.
TEST(Course, TheFinalAsksItsQuotientsOfTheChosenDivisors) {
  const Course& d = designedCourse();
  const Course c = courseOf(CourseChoices{{6, 7, 8, 9}, true});
  ASSERT_EQ(c.final.problems.size(), d.final.problems.size());
  std::set<int> used;
  for (std::size_t i = 0; i < c.final.problems.size(); ++i) {
    const Problem& p = c.final.problems[i];
    EXPECT_EQ(p.dividend % p.divisor, 0);
    EXPECT_EQ(p.quotient(), d.final.problems[i].quotient()) << "problem " << i;
    used.insert(p.divisor);
  }
  EXPECT_EQ(used, (std::set<int>{6, 7, 8, 9}));
  EXPECT_EQ(c.borderNumbers, d.borderNumbers);
}

// Without the final, the last round's reveal is the victory, as the final's last answer would be;
// a round before it, or one with mistakes, goes on as in the designed game.
TEST(Course, WithoutTheFinalTheLastRoundsRevealIsTheVictory) {
  const Course c = courseOf(CourseChoices{{8, 9}, false, false});
  EXPECT_FALSE(isFinal(c, 2));
  Rules r(c);
  r.make(move::Start{});
  r.answerAll();
  EXPECT_EQ(r.make(move::RevealEnded{}), Events{event::NextRoundReached{1}});
  r.make(move::PressGo{});
  r.make(move::DealtIn{});
  r.answerAll(1);
  EXPECT_EQ(r.state.message->kind, Message::Kind::Retry) << "a last round with mistakes is played again";
  r.make(move::PressGo{});
  r.make(move::DealtIn{});
  r.answerAll();
  EXPECT_FALSE(courseWon(c, r.state)) << "not before its picture is revealed";
  EXPECT_EQ(r.make(move::RevealEnded{}),
            (Events{event::LastRoundWon{}, event::SoundToPlay{kVictorySound}, event::Victory{}}));
  EXPECT_TRUE(r.state.victory);
  EXPECT_TRUE(courseWon(c, r.state));
  EXPECT_EQ(r.state.roundReached, 2) << "every round's panel is lit";
  EXPECT_FALSE(r.state.finalWon);
  EXPECT_FALSE(r.state.revealing);
  EXPECT_EQ(r.make(move::PressGo{}), Events{}) << "Go deals nothing after the victory";
}
