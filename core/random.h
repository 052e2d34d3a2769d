// The real random source for every view: a Mersenne twister seeded from the clock.
#pragma once

#include <random>

#include "core/services.h"

class SystemRandom : public RandomSource {
 public:
  void Randomize() override;
  int Random(int n) override;

 private:
  std::mt19937 engine_;
};
