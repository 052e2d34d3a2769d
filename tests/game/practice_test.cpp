// Practising what a child missed: which facts a record shows weak, and the course that starts with
// them while every divisor is still played.
#include "game/practice.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/rules_fixture.h"

namespace {

AnswerRecord firstAnswer(int dividend, int divisor, bool right, std::int64_t ms) {
  return {Problem{dividend, divisor}, right ? dividend / divisor : 1, right, true, ms, 9};
}
AnswerRecord secondAnswer(int dividend, int divisor, std::int64_t ms) {
  return {Problem{dividend, divisor}, dividend / divisor, true, false, ms, 8};
}

// Every fact of the course's rounds answered right at first try in 2 s, oldest first.
AnswerRecords allRightIn2s(const Course& course) {
  AnswerRecords record;
  for (const Round& round : course.rounds)
    for (const Problem& p : round.problems) record.push_back(firstAnswer(p.dividend, p.divisor, true, 2000));
  return record;
}

std::vector<int> divisorsOfRounds(const Course& course) {
  std::vector<int> divisors;
  for (int r = 0; r < static_cast<int>(course.rounds.size()); ++r) divisors.push_back(divisorOf(course, r));
  return divisors;
}

TEST(WeakFacts, areMissedAtTheirLatestFirstTrySlowForTheChildOrNeverAsked) {
  // The child's own pace is 2 s: slow is over 3 s.
  const AnswerRecords record = {
      firstAnswer(56, 8, false, 4000), secondAnswer(56, 8, 1000),       // missed, then right on a second try
      firstAnswer(12, 3, false, 2000), firstAnswer(12, 3, true, 2000),  // missed once, right the time after
      firstAnswer(6, 3, true, 2000),   firstAnswer(6, 3, false, 2000),  // right once, missed the time after
      firstAnswer(9, 3, true, 3000),                                    // half again the pace: not yet slow
      firstAnswer(15, 3, true, 3001),                                   // slower than that
      firstAnswer(18, 3, true, 1000),  firstAnswer(21, 3, true, 2000), firstAnswer(24, 3, true, 2000),
  };
  const std::vector<Problem> facts = {{56, 8}, {12, 3}, {6, 3}, {9, 3}, {15, 3}, {18, 3}, {27, 3}};
  const std::vector<Problem> weak = {{56, 8}, {6, 3}, {15, 3}, {27, 3}};  // 27 : 3 never asked
  EXPECT_EQ(weakFacts(facts, record), weak);
}

TEST(WeakFacts, slowIsAgainstTheChildsOwnPaceNotAFixedTime) {
  // 20 s is the pace of this child, and 25 s is not slow for it.
  const AnswerRecords record = {firstAnswer(14, 7, true, 25000), firstAnswer(21, 7, true, 20000),
                                firstAnswer(28, 7, true, 20000)};
  EXPECT_TRUE(weakFacts({{14, 7}, {21, 7}, {28, 7}}, record).empty());
}

TEST(PractiseMissed, startsWithARoundOfTheMissedFactsThenPlaysEveryRoundInItsOrder) {
  // A course of 4, 5, 7 and 3: 35 : 7 and 63 : 7 missed, 20 : 5 slow, the rest right in 2 s;
  // 12 : 4 was asked longest ago, 27 : 3 most lately.
  const Course course = courseOf(readCourse("divisors=4,5,7,3").choices);
  AnswerRecords record = allRightIn2s(course);
  record.push_back(firstAnswer(35, 7, false, 2000));
  record.push_back(secondAnswer(35, 7, 3000));
  record.push_back(firstAnswer(63, 7, false, 2000));
  record.push_back(firstAnswer(20, 5, true, 6000));
  const Course practised = practiseMissed(course, record);

  // Quotient 1 to 9 once each: the weak fact where there is one, otherwise the one asked longest
  // ago, which is the first divisor's here.
  const std::vector<Problem> missed = {{4, 4},  {8, 4},  {12, 4}, {20, 5}, {35, 7},
                                       {24, 4}, {28, 4}, {32, 4}, {63, 7}};
  EXPECT_EQ(practised.rounds.front().problems, missed);
  // The missed round mixes divisors; every divisor's round follows, as the course orders them.
  EXPECT_EQ(divisorsOfRounds(practised), (std::vector<int>{0, 4, 5, 7, 3}));
  // The start-up deal asks the missed round, on the opening's own places; the final stays.
  EXPECT_EQ(practised.opening.problems, missed);
  EXPECT_EQ(practised.opening.draw, course.opening.draw);
  EXPECT_EQ(practised.rounds.front().draw, course.rounds.front().draw);
  EXPECT_EQ(practised.final.problems, course.final.problems);
}

TEST(PractiseMissed, theMissedRoundIsPlayedLikeAnyRoundToTheVictory) {
  const Course& designed = designedCourse();
  AnswerRecords record = allRightIn2s(designed);
  record.push_back(firstAnswer(42, 6, false, 2000));
  record.push_back(firstAnswer(56, 8, true, 9000));
  const Course practised = practiseMissed(designed, record);
  Rules r{practised};
  r.make(move::Start{});
  EXPECT_EQ(r.state.asked.size(), 9u);
  r.answerAll(1);  // a mistake: the missed round is played again, as any round
  EXPECT_EQ(r.state.message->kind, Message::Kind::Retry);
  EXPECT_EQ(r.state.message->level, levelName(practised, 0));
  r.make(move::PressGo{});
  r.make(move::DealtIn{});
  r.reach(static_cast<int>(practised.rounds.size()));
  r.answerAll();
  EXPECT_TRUE(r.state.victory);
}

TEST(PractiseMissed, aFullCourseMakesRoomByAskingTheRoundWithNoWeakFactAskedMostLatelyInTheMissedRound) {
  // The designed course, with 42 : 6 missed; the round of 9 was answered last, and again just
  // before 42 : 6: its facts fill the missed round where no fact is weak, in place of its own round.
  const Course& designed = designedCourse();
  AnswerRecords record = allRightIn2s(designed);
  for (const Problem& p : designed.rounds[7].problems)
    record.push_back(firstAnswer(p.dividend, p.divisor, true, 2000));
  record.push_back(firstAnswer(42, 6, false, 2000));
  const Course practised = practiseMissed(designed, record);
  EXPECT_EQ(divisorsOfRounds(practised), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8}));
  const std::vector<Problem> missed = {{9, 9},  {18, 9}, {27, 9}, {36, 9}, {45, 9},
                                       {54, 9}, {42, 6}, {72, 9}, {81, 9}};
  EXPECT_EQ(practised.rounds.front().problems, missed);
}

TEST(PractiseMissed, aCourseWithNothingToPickOutOrNoRoomIsPlayedAsItIs) {
  // A record with nothing weak; an empty record, which knows nothing yet to be known, in a full
  // course or a short one; and a first session that reached only the rounds of 2 and 3, each
  // missing a fact, which leaves a weak fact in every round of a full course and no room.
  const Course& designed = designedCourse();
  const Course sixToNine = courseOf(readCourse("divisors=6,7,8,9").choices);
  AnswerRecords firstSession;
  for (const int r : {0, 1})
    for (const Problem& p : designed.rounds[static_cast<std::size_t>(r)].problems)
      firstSession.push_back(firstAnswer(p.dividend, p.divisor, true, 2000));
  firstSession.push_back(firstAnswer(14, 2, false, 2000));
  firstSession.push_back(firstAnswer(21, 3, false, 2000));
  const struct {
    const Course& course;
    AnswerRecords record;
  } cases[] = {{designed, allRightIn2s(designed)}, {designed, {}}, {sixToNine, {}}, {designed, firstSession}};
  for (const auto& c : cases) {
    const Course practised = practiseMissed(c.course, c.record);
    EXPECT_EQ(divisorsOfRounds(practised), divisorsOfRounds(c.course)) << c.record.size();
    EXPECT_EQ(practised.opening.problems, c.course.opening.problems) << c.record.size();
  }
}

TEST(PractiseMissed, isWhatTheCourseTextAsksForAndOnlyThen) {
  AnswerRecords record = allRightIn2s(courseOf(readCourse("divisors=6,7,8,9").choices));
  record.push_back(firstAnswer(56, 8, false, 2000));
  const Course asked = courseForChild(readCourse("divisors=6,7,8,9&practise=missed").choices, record);
  EXPECT_EQ(divisorsOfRounds(asked), (std::vector<int>{0, 6, 7, 8, 9}));
  EXPECT_EQ(asked.rounds.front().problems[6], (Problem{56, 8}));
  const Course notAsked = courseForChild(readCourse("divisors=6,7,8,9").choices, record);
  EXPECT_EQ(divisorsOfRounds(notAsked), (std::vector<int>{6, 7, 8, 9}));
}

TEST(PractiseMissed, theOpeningIsDealtAgainOnlyWhileItsFirstProblemWaitsForItsFirstAnswer) {
  const Course& designed = designedCourse();
  const auto dealsAgain = [&](int right, bool wrong) {
    Rules r;
    r.make(move::Start{});
    for (int i = 0; i < right; ++i) {
      r.answerRight();
      r.make(move::BlinkEnded{});
    }
    if (wrong) r.make(move::Answer{r.wrongTile()});
    return !dealOpeningAgain(designed, r.state, r.random).empty();
  };
  EXPECT_TRUE(dealsAgain(0, false));
  EXPECT_FALSE(dealsAgain(1, false));
  EXPECT_FALSE(dealsAgain(0, true));
  ScriptedRandom random;
  EXPECT_TRUE(dealOpeningAgain(designed, GameState{}, random).empty());  // nothing dealt yet
}

}  // namespace
