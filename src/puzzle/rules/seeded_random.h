// SeededRandom: the small generator everything made from a seed uses (splitmix64). Integer arithmetic only, so
// the same seed gives the same numbers with every compiler and standard library (the browser build's libc++ as
// the desktop's libstdc++); std::uniform_int_distribution and friends differ between them.
#pragma once

#include <cstdint>

namespace rules {

class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // 0..n-1 (0 when n <= 1). The remainder's slight lean toward small values does not matter for boards.
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

 private:
  uint64_t state_;
};

}  // namespace rules
