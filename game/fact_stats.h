// What a child's record says of each fact: how often it was first met right, and how fast. The
// report's grid and the schedule that practises what was missed both read these.
#pragma once

#include <cstdint>
#include <vector>

#include "game/answer_record.h"

struct FactStats {
  Problem fact;
  int firstTries = 0;                   // the times it was asked: its first answer each time
  int firstTriesRight = 0;              // of those, the right ones
  std::int64_t medianMilliseconds = 0;  // of those first answers
  friend bool operator==(const FactStats&, const FactStats&) = default;
};

// One for each fact the record asks, by divisor and then quotient.
std::vector<FactStats> factStats(const AnswerRecords& records);
// The child's own pace: the median time of every first answer in the record; 0 for none.
std::int64_t medianFirstAnswerMilliseconds(const AnswerRecords& records);
