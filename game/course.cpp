// The designed course: the start-up round, the eight rounds of division by 2 to 9, and the final.
#include "game/course.h"

#include <algorithm>
#include <initializer_list>

namespace {

// A regular round: the divisor and the quotients its slots ask, slot 1 first.
std::vector<Problem> ofDivisor(int divisor, std::initializer_list<int> quotients) {
  std::vector<Problem> problems;
  for (int q : quotients) problems.push_back({q * divisor, divisor});
  return problems;
}

// The start-up deal draws the first nine places only.
const DrawRule kNinePlaces = {{1, 9}};
// Every deal of the Go button draws all 25 places, a regular round asking only the first nine,
// so that every press draws alike: the first nine, the next nine in the same order, and the last
// seven.
const DrawRule kTwentyFivePlaces = {{1, 9}, {10, 18, 1}, {19, 25}};

Course makeDesignedCourse() {
  Course c;
  // Division by 2, with 16 : 2 always asked last in the first round of a run.
  c.opening = {ofDivisor(2, {1, 2, 3, 4, 5, 6, 7, 9, 8}), kNinePlaces};
  // The slot asked last is each table's own choice.
  c.rounds = {
      {ofDivisor(2, {1, 2, 3, 4, 5, 6, 7, 8, 9}), kTwentyFivePlaces},
      {ofDivisor(3, {1, 2, 3, 4, 5, 6, 7, 9, 8}), kTwentyFivePlaces},
      {ofDivisor(4, {1, 2, 3, 4, 5, 6, 7, 8, 9}), kTwentyFivePlaces},
      {ofDivisor(5, {1, 2, 3, 4, 5, 6, 7, 9, 8}), kTwentyFivePlaces},
      {ofDivisor(6, {1, 2, 3, 4, 5, 6, 7, 8, 9}), kTwentyFivePlaces},
      {ofDivisor(7, {1, 2, 3, 4, 5, 6, 9, 8, 7}), kTwentyFivePlaces},
      {ofDivisor(8, {1, 2, 3, 4, 5, 6, 7, 9, 8}), kTwentyFivePlaces},
      {ofDivisor(9, {1, 2, 3, 4, 5, 6, 9, 8, 7}), kTwentyFivePlaces},
  };
  // 25 mixed problems, whose quotients are the numbers on the 25 tiles.
  c.final = {{{9, 9},  {32, 8}, {28, 4}, {30, 6}, {63, 7}, {27, 9}, {35, 7}, {24, 8}, {36, 4},
              {64, 8}, {45, 9}, {56, 8}, {28, 7}, {36, 9}, {54, 6}, {42, 7}, {32, 4}, {54, 9},
              {16, 8}, {21, 7}, {63, 9}, {48, 8}, {56, 7}, {72, 8}, {72, 9}},
             kTwentyFivePlaces};
  // Tiles 10 to 25: the corners 10, 11, 12, 13, the top row 14 to 16, the bottom row 17 to 19
  // (middle, left, right), the left column 20 to 22 and the right column 23 to 25.
  c.borderNumbers = {3, 4, 7, 9, 7, 5, 6, 9, 8, 8, 8, 3, 5, 9, 4, 6};
  return c;
}

}  // namespace

const Course& designedCourse() {
  static const Course course = makeDesignedCourse();
  return course;
}

const Round& roundOf(const Course& course, int round, bool opening) {
  if (opening) return course.opening;
  return isFinal(course, round) ? course.final : course.rounds.at(static_cast<std::size_t>(round));
}

bool isFinal(const Course& course, int round) {
  return course.finalPlayed && round == static_cast<int>(course.rounds.size());
}

namespace {

// The divisors of a round, in the order they first come in it.
std::vector<int> divisorsOf(const Round& round) {
  std::vector<int> divisors;
  for (const Problem& p : round.problems)
    if (std::find(divisors.begin(), divisors.end(), p.divisor) == divisors.end())
      divisors.push_back(p.divisor);
  return divisors;
}

}  // namespace

int divisorOf(const Course& course, int round) {
  if (isFinal(course, round)) return 0;
  const std::vector<int> divisors = divisorsOf(course.rounds.at(static_cast<std::size_t>(round)));
  return divisors.size() == 1 ? divisors.front() : 0;
}

std::string levelName(const Course& course, int round) {
  if (isFinal(course, round)) return "";
  std::vector<int> divisors = divisorsOf(course.rounds.at(static_cast<std::size_t>(round)));
  std::sort(divisors.begin(), divisors.end());
  const bool run =
      divisors.size() > 2 && divisors.back() - divisors.front() + 1 == static_cast<int>(divisors.size());
  if (run) return std::to_string(divisors.front()) + "–" + std::to_string(divisors.back());
  std::string name;
  for (const int d : divisors) name += (name.empty() ? "" : ", ") + std::to_string(d);
  return name;
}

std::string levelPanelCaption(const Course& course, int round) {
  const int divisor = divisorOf(course, round);
  return divisor != 0 ? ":" + std::to_string(divisor) : std::to_string(round + 1);
}

Course courseOf(const CourseChoices& choices) {
  const Course& designed = designedCourse();
  if (choices == CourseChoices{}) return designed;
  Course c = designed;
  const std::vector<int>& divisors = choices.divisors;
  const std::size_t n = divisors.size();
  c.rounds.clear();
  if (!choices.mixedRounds) {
    // Each divisor's round as the designed game asks it.
    for (const int d : divisors) c.rounds.push_back(designed.rounds.at(static_cast<std::size_t>(d - 2)));
  } else {
    // As many rounds as divisors, each asking every quotient once, of divisors in turn, so that
    // the rounds together ask every fact of the divisors once.
    for (std::size_t r = 0; r < n; ++r) {
      Round round{{}, kTwentyFivePlaces};
      for (int q = 1; q <= 9; ++q) {
        const int d = divisors[(r + static_cast<std::size_t>(q) - 1) % n];
        round.problems.push_back({q * d, d});
      }
      c.rounds.push_back(round);
    }
  }
  // The first round of a run, dealt at start-up on its first nine places.
  if (choices.mixedRounds || divisors.front() != 2) c.opening = {c.rounds.front().problems, kNinePlaces};
  // The final asks the same quotients on the same tiles, of the chosen divisors in turn.
  if (divisors != CourseChoices{}.divisors) {
    for (std::size_t i = 0; i < c.final.problems.size(); ++i) {
      Problem& p = c.final.problems[i];
      const int q = p.quotient();
      p.divisor = divisors[i % n];
      p.dividend = q * p.divisor;
    }
  }
  c.finalPlayed = choices.finalPlayed;
  c.missedAskedLater = choices.missedAskedLater;
  return c;
}
