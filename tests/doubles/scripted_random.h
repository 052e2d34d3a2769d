// A random source that gives the draws a test scripts, then a fixed fallback sequence.
#pragma once

#include <deque>
#include <stdexcept>

#include "core/services.h"

class ScriptedRandom : public RandomSource {
 public:
  std::deque<int> draws;  // the values Random() returns next, in order
  int randomizeCalls = 0;
  int drawCount = 0;

  void Randomize() override { ++randomizeCalls; }
  int Random(int n) override {
    ++drawCount;
    if (!draws.empty()) {
      const int v = draws.front();
      draws.pop_front();
      if (v < 0 || v >= n) throw std::logic_error("scripted draw out of range");
      return v;
    }
    // Without a script: a cycling sequence, so redraw loops always end.
    return next_++ % n;
  }

 private:
  int next_ = 0;
};
