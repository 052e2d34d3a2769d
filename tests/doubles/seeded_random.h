// A random source drawing from a seeded generator, so that long random runs can be replayed.
#pragma once

#include <cstdint>
#include <random>

#include "core/services.h"

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

  void Randomize() override {}  // the seed stays the test's
  int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937 engine_;
};
