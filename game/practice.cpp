// Practising what a child missed: which facts a record shows weak, and the course that starts with
// them.
#include "game/practice.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <utility>

#include "game/fact_stats.h"

namespace {

// Half again the child's own median first answer is slow for that child.
constexpr std::int64_t kSlowNumerator = 3;
constexpr std::int64_t kSlowDenominator = 2;
// One round for each divisor the game drills; the level row has a panel for each.
constexpr std::size_t kMostRounds = 8;

using FactKey = std::pair<int, int>;  // dividend, divisor
FactKey keyOf(const Problem& p) { return {p.dividend, p.divisor}; }

// The place in the record of each fact's latest first answer.
std::map<FactKey, std::size_t> latestFirstAnswers(const AnswerRecords& record) {
  std::map<FactKey, std::size_t> latest;
  for (std::size_t i = 0; i < record.size(); ++i)
    if (record[i].firstTry) latest[keyOf(record[i].problem)] = i;
  return latest;
}

bool contains(const std::vector<Problem>& facts, const Problem& p) {
  return std::find(facts.begin(), facts.end(), p) != facts.end();
}

// The opening deals the first round at start-up on the opening's own places, unless it is still
// the round the course began with, whose opening stays as the course gives it.
Course withOpening(Course c, const Course& course) {
  if (c.rounds.front().problems != course.rounds.front().problems)
    c.opening = {c.rounds.front().problems, course.opening.draw};
  return c;
}

}  // namespace

std::vector<Problem> weakFacts(const std::vector<Problem>& facts, const AnswerRecords& record) {
  const std::map<FactKey, std::size_t> latest = latestFirstAnswers(record);
  const std::int64_t pace = medianFirstAnswerMilliseconds(record);
  std::vector<Problem> weak;
  for (const Problem& fact : facts) {
    const auto found = latest.find(keyOf(fact));
    const AnswerRecord* last = found == latest.end() ? nullptr : &record[found->second];
    if (!last || !last->right || last->milliseconds * kSlowDenominator > pace * kSlowNumerator)
      weak.push_back(fact);
  }
  return weak;
}

Course practiseMissed(const Course& course, const AnswerRecords& record) {
  std::vector<Problem> facts;
  for (const Round& round : course.rounds)
    facts.insert(facts.end(), round.problems.begin(), round.problems.end());
  const std::vector<Problem> weak = weakFacts(facts, record);
  if (weak.empty()) return course;
  const std::map<FactKey, std::size_t> latest = latestFirstAnswers(record);
  // Places in the record from 1, so that 0 is never.
  const auto askedAt = [&](const Problem& p) {
    const auto found = latest.find(keyOf(p));
    return found == latest.end() ? std::size_t{0} : found->second + 1;
  };

  std::vector<std::size_t> weakCount;
  for (const Round& round : course.rounds)
    weakCount.push_back(static_cast<std::size_t>(std::count_if(
        round.problems.begin(), round.problems.end(), [&](const Problem& p) { return contains(weak, p); })));
  std::vector<std::size_t> order(course.rounds.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return weakCount[a] > weakCount[b]; });

  // A full course makes room for the missed round by leaving out the round with no weak fact whose
  // facts were all asked most lately: the one whose oldest is the newest.
  std::optional<std::size_t> left;
  if (order.size() >= kMostRounds) {
    const auto oldestAsked = [&](std::size_t r) {
      std::size_t oldest = SIZE_MAX;
      for (const Problem& p : course.rounds[r].problems) oldest = std::min(oldest, askedAt(p));
      return oldest;
    };
    for (const std::size_t r : order)
      if (weakCount[r] == 0 && (!left || oldestAsked(r) > oldestAsked(*left))) left = r;
    if (!left) {
      Course reordered = course;
      for (std::size_t i = 0; i < order.size(); ++i) reordered.rounds[i] = course.rounds[order[i]];
      return withOpening(reordered, course);
    }
    order.erase(std::find(order.begin(), order.end(), *left));
  }

  // Each quotient's weak fact, the one asked longest ago where several are; where none is weak, the
  // left-out round's fact, so that its divisor is still played, or else the fact asked longest ago.
  Round missed{{}, course.rounds.front().draw};
  for (int q = 1; q <= 9; ++q) {
    const Problem* chosen = nullptr;
    const auto rank = [&](const Problem& p) {
      const bool leftOut = left && contains(course.rounds[*left].problems, p);
      return std::pair{contains(weak, p) ? 0 : leftOut ? 1 : 2, askedAt(p)};
    };
    for (const Problem& p : facts)
      if (p.quotient() == q && (!chosen || rank(p) < rank(*chosen))) chosen = &p;
    missed.problems.push_back(*chosen);
  }
  Course c = course;
  c.rounds = {missed};
  for (const std::size_t r : order) c.rounds.push_back(course.rounds[r]);
  return withOpening(c, course);
}
