// The one seedable random source of the game (--seed makes a run repeatable).
#pragma once

#include <cstdint>
#include <random>

namespace tp {

class Random {
 public:
  static void Seed(std::uint64_t seed) { Engine().seed(seed); }
  // Whole numbers in [minInclusive, maxExclusive); returns min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Floats in [min, max].
  static float Range(float min, float max);
  static float Value() { return Range(0.0f, 1.0f); }

 private:
  static std::mt19937_64& Engine();
};

}  // namespace tp
