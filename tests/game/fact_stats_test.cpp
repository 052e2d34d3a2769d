// What a record says of each fact: only first answers count, and a fact's time is their median.
#include "game/fact_stats.h"

#include <gtest/gtest.h>

namespace {

AnswerRecord answer(int dividend, int divisor, bool right, bool firstTry, std::int64_t ms) {
  return {Problem{dividend, divisor}, right ? dividend / divisor : 1, right, firstTry, ms, 9};
}

TEST(FactStats, countsFirstAnswersOnlyAndOrdersByDivisorThenQuotient) {
  const AnswerRecords records = {
      answer(56, 8, false, true, 4000),  // missed at first
      answer(56, 8, true, false, 2500),  // then right: a second try, not counted
      answer(12, 3, true, true, 900),   answer(56, 8, true, true, 1800),  // asked again in a later deal
      answer(6, 3, true, true, 700),
  };
  const std::vector<FactStats> expected = {
      {Problem{6, 3}, 1, 1, 700},
      {Problem{12, 3}, 1, 1, 900},
      {Problem{56, 8}, 2, 1, 1800},  // the lower middle of 1800 and 4000
  };
  EXPECT_EQ(factStats(records), expected);
}

TEST(FactStats, theChildsOwnPaceIsTheMedianOfFirstAnswers) {
  EXPECT_EQ(medianFirstAnswerMilliseconds({}), 0);
  const AnswerRecords records = {answer(6, 2, true, true, 3000), answer(8, 2, false, true, 1000),
                                 answer(8, 2, true, false, 9000), answer(10, 2, true, true, 2000)};
  EXPECT_EQ(medianFirstAnswerMilliseconds(records), 2000);
}

}  // namespace
