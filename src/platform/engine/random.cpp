/*
 * Draws numbers from one shared engine, whose fixed starting seed makes unseeded runs repeat.
 */
#include "platform/engine/random.h"

namespace tp {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine(0x7117e9a7ULL);
  return engine;
}

int Random::Range(int minInclusive, int maxExclusive) {
  // Distributions need ordered bounds; Range(3, 7) gives 3 to 6, Range(5, 5) gives 5.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Engine());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> d(min, max);
  return d(Engine());
}

}  // namespace tp
