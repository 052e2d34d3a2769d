// The designed course: the start-up round, the eight rounds of division by 2 to 9, and the final.
#include "game/course.h"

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

bool isFinal(const Course& course, int round) { return round == static_cast<int>(course.rounds.size()); }

int divisorOf(const Course& course, int round) {
  return isFinal(course, round) ? 0
                                : course.rounds.at(static_cast<std::size_t>(round)).problems.front().divisor;
}
