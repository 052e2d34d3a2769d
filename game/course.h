// A course: the rounds a run plays, in their order, each with its problem set and the rule its
// order is drawn by, and the final. The designed course drills division by 2 to 9.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/course_text.h"
#include "game/problem.h"
#include "game/tiles.h"

// A group of places in a round's order: places first to last ask slots first to last. A drawn
// group asks them in an order drawn afresh at every deal, its last slot always last; a repeating
// group asks them in the order of the group that begins at place `repeats`.
struct DrawGroup {
  int first;
  int last;
  int repeats = 0;  // 0: drawn
  friend bool operator==(const DrawGroup&, const DrawGroup&) = default;
};
using DrawRule = std::vector<DrawGroup>;

struct Round {
  std::vector<Problem> problems;  // by slot, slot 1 first; a deal asks every one of them
  DrawRule draw;                  // draws at least as many places as the round has problems
};

struct Course {
  Round opening;              // the first round of a run, dealt at start-up
  std::vector<Round> rounds;  // in their order; a round with mistakes is dealt again
  Round final;                // answered on every tile, the border tiles with their own numbers
  bool finalPlayed = true;    // without it, the victory comes once the last round is won
  // A missed problem is asked again later in its round, instead of the round being played again:
  // a round, and the final, are won once every problem is answered right, misses or not.
  bool missedAskedLater = false;
  std::array<int, kLastBorderTile - kFirstBorderTile + 1> borderNumbers;  // tiles 10 to 25
};

// The course of the game as it was designed.
const Course& designedCourse();
// The course a teacher's choices make: the designed one for the designed game's choices.
Course courseOf(const CourseChoices& choices);

// The round a deal is of: one of the course's rounds by its index, the final at the index past
// the last, or the opening.
const Round& roundOf(const Course& course, int round, bool opening = false);
// Whether the round is the final: the index past the last round, in a course that plays it.
bool isFinal(const Course& course, int round);
// The divisor a regular round drills; 0 for the final, and for a round that mixes divisors.
int divisorOf(const Course& course, int round);
// What a regular round drills, as the messages name it after "division by": its divisor, or the
// divisors it mixes ("6–9" for a run of them, "3, 5, 7" otherwise); empty for the final.
std::string levelName(const Course& course, int round);
// What the round's panel of the level row shows: ":6" for division by 6, the round's number for a
// round that mixes divisors.
std::string levelPanelCaption(const Course& course, int round);
