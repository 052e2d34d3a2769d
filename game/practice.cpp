// Practising what a child missed: which facts a record shows weak, and the course that starts with
// them.
#include "game/practice.h"

#include <algorithm>
#include <cstdint>
#include <map>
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
  // Nothing weak, or nothing yet known to be known: nothing to pick out.
  if (weak.empty() || weak.size() == facts.size()) return course;
  const std::map<FactKey, std::size_t> latest = latestFirstAnswers(record);
  // Places in the record from 1, so that 0 is never.
  const auto askedAt = [&](const Problem& p) {
    const auto found = latest.find(keyOf(p));
    return found == latest.end() ? std::size_t{0} : found->second + 1;
  };

  // A full course makes room for the missed round with the round with no weak fact whose facts were
  // all asked most lately: the one whose oldest is the newest.
  std::vector<Round> rounds = course.rounds;
  std::optional<Round> leftOut;
  if (rounds.size() >= kMostRounds) {
    const auto noneWeak = [&](const Round& r) {
      return std::none_of(r.problems.begin(), r.problems.end(),
                          [&](const Problem& p) { return contains(weak, p); });
    };
    const auto oldestAsked = [&](const Round& r) {
      std::size_t oldest = SIZE_MAX;
      for (const Problem& p : r.problems) oldest = std::min(oldest, askedAt(p));
      return oldest;
    };
    auto room = rounds.end();
    for (auto r = rounds.begin(); r != rounds.end(); ++r)
      if (noneWeak(*r) && (room == rounds.end() || oldestAsked(*r) > oldestAsked(*room))) room = r;
    if (room == rounds.end()) return course;
    leftOut = *room;
    rounds.erase(room);
  }

  // Each quotient's weak fact, the one asked longest ago where several are; where none is weak, the
  // left-out round's fact, so that its divisor is still played, or else the fact asked longest ago.
  Round missed{{}, course.rounds.front().draw};
  const auto rank = [&](const Problem& p) {
    const bool ofLeftOut = leftOut && contains(leftOut->problems, p);
    return std::pair{contains(weak, p) ? 0 : ofLeftOut ? 1 : 2, askedAt(p)};
  };
  for (int q = 1; q <= 9; ++q) {
    const Problem* chosen = nullptr;
    for (const Problem& p : facts)
      if (p.quotient() == q && (!chosen || rank(p) < rank(*chosen))) chosen = &p;
    missed.problems.push_back(*chosen);
  }
  Course c = course;
  c.rounds = {missed};
  c.rounds.insert(c.rounds.end(), rounds.begin(), rounds.end());
  // The start-up deals it on the opening's own places.
  c.opening = {missed.problems, course.opening.draw};
  return c;
}

Course courseForChild(const CourseChoices& choices, const AnswerRecords& record) {
  const Course course = courseOf(choices);
  return choices.practiseMissed ? practiseMissed(course, record) : course;
}
