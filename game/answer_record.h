// One answer as a child's record keeps it: what was asked, what was chosen, and how long it took.
// The record of a session is these in the order they were given.
#pragma once

#include <cstdint>
#include <vector>

#include "game/problem.h"

struct AnswerRecord {
  Problem problem;  // the problem on show
  int chosen = 0;   // the number on the tile the child chose
  bool right = false;
  bool firstTry = false;          // no wrong answer to this problem came before it
  std::int64_t milliseconds = 0;  // from the problem shown to this answer
  int tilesLeft = 0;              // answer tiles still on the board when it was given
  friend bool operator==(const AnswerRecord&, const AnswerRecord&) = default;
};

using AnswerRecords = std::vector<AnswerRecord>;
