// What a view's conformance build adds to the program, and nothing a player's build has: draws
// from a fixed sequence instead of the clock, so that every view deals the same game, and the
// form's state written after every event for the conformance test to read.
#pragma once

#include <cstdint>

#include "core/services.h"

class GameSession;

// The same draws on every view for the same seed: KELMORA_SEED in the environment, or on the page
// the global kelmoraSeed; 1 when none is given.
class ConformanceRandom : public RandomSource {
 public:
  void Randomize() override;
  int Random(int n) override;

 private:
  std::uint32_t state_ = 1;
};

// After every event the form's state goes to the file KELMORA_REPORT names, or on the page to
// what kelmoraReport() returns.
void reportAfterEachEvent(GameSession& session);
