// What a child's record says of each fact.
#include "game/fact_stats.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The lower middle one of an even count: a time the child really took.
std::int64_t median(std::vector<std::int64_t> times) {
  if (times.empty()) return 0;
  const auto middle = times.begin() + static_cast<std::ptrdiff_t>((times.size() - 1) / 2);
  std::nth_element(times.begin(), middle, times.end());
  return *middle;
}

}  // namespace

std::vector<FactStats> factStats(const AnswerRecords& records) {
  struct Tally {
    int tries = 0;
    int right = 0;
    std::vector<std::int64_t> times;
  };
  std::map<std::pair<int, int>, Tally> byFact;  // by divisor, then quotient
  for (const AnswerRecord& r : records) {
    if (!r.firstTry) continue;
    Tally& t = byFact[{r.problem.divisor, r.problem.quotient()}];
    ++t.tries;
    if (r.right) ++t.right;
    t.times.push_back(r.milliseconds);
  }
  std::vector<FactStats> stats;
  for (auto& [key, t] : byFact)
    stats.push_back(
        {Problem{key.first * key.second, key.first}, t.tries, t.right, median(std::move(t.times))});
  return stats;
}

std::int64_t medianFirstAnswerMilliseconds(const AnswerRecords& records) {
  std::vector<std::int64_t> times;
  for (const AnswerRecord& r : records)
    if (r.firstTry) times.push_back(r.milliseconds);
  return median(std::move(times));
}
