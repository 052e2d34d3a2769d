// A problem as the game asks it: a dividend and a divisor whose quotient is a whole number.
#pragma once

struct Problem {
  int dividend = 0;
  int divisor = 1;

  int quotient() const { return dividend / divisor; }
  friend bool operator==(const Problem&, const Problem&) = default;
};
