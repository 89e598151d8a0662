// ClockGuard: reward times are read against the device clock, which a player can set back or far ahead. It keeps
// the last time the game saw and, when it finds the clock behind that, the time the clock went back from; reward
// periods are then read so that a clock set back pays nothing, now or once it is right again, and a clock that
// was far ahead blocks nothing once it is right again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace retention {

class ClockGuard {
 public:
  // Local ticks, as decimal text.
  static constexpr const char* kLastSeenKey = "RewardClockLastSeen";
  static constexpr const char* kBackFromKey = "RewardClockBackFrom";

  // Notes `nowLocal`; a clock behind the last time seen went back from there, and while it stays behind that
  // point the point moves on with the time that passes. Called at every arrival and departure, inside their
  // transaction.
  static void Observe(std::int64_t nowLocal);

  // The moment a reward period stamped `thenLocal` counts from: never later than now (a stamp from a clock
  // that was ahead counts as now), and, once the clock is past the time it last went back from, not before
  // that time (what was stamped on the set-back clock is not time away).
  static std::int64_t CountFrom(std::int64_t thenLocal, std::int64_t nowLocal);

 private:
  static std::optional<std::int64_t> Read(const std::string& key);
};

}  // namespace retention
