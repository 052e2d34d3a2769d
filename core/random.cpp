// Seeded once from the wall clock; draws are uniform over 0 .. n-1.
#include "core/random.h"

#include <chrono>

void SystemRandom::Randomize() {
  engine_.seed(
      static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int SystemRandom::Random(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}
