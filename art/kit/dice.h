// A tiny deterministic random source, so scattered stars and confetti land the same way on every run.
#pragma once

#include <cstdint>

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}

  // A number in [low, high).
  double uniform(double low, double high) { return low + (high - low) * (next() >> 8) / 16777216.0; }
  // A whole number in [0, n).
  int below(int n) { return static_cast<int>(uniform(0, n)); }

 private:
  std::uint32_t next() {  // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

  std::uint32_t state_;
};
