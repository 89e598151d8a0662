// Where the retention features read "now": the wall clock by default, an injected one in tests, and a shift the
// harness adds so scripts can cover hours and days away without waiting.
#pragma once

#include <cstdint>
#include <functional>

namespace retention {

// 100-nanosecond units; instants count them from 0001-01-01 00:00:00.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerHour = 3600 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
// The tick count of 1970-01-01 00:00:00.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class RewardClock {
 public:
  // The current instant as UTC ticks.
  using NowSource = std::function<std::int64_t()>;
  // The local offset from UTC, in ticks, in force at a UTC instant (daylight saving included).
  using OffsetSource = std::function<std::int64_t(std::int64_t utcTicks)>;

  static std::int64_t UtcNowTicks();
  static std::int64_t LocalOffsetTicks(std::int64_t utcTicks);
  // Local wall-clock time now, as ticks.
  static std::int64_t LocalNowTicks();
  // Seconds since 1970-01-01 00:00 of the local clock.
  static double LocalUnixSeconds();

  // nullptr restores the system's source.
  static void SetNowSource(NowSource now);
  static void SetOffsetSource(OffsetSource offset);
  // Moves "now" forward (or back) by `seconds` on top of whichever source serves; cleared by Reset.
  static void Shift(double seconds);
  static double ShiftSeconds();
  static void Reset();
};

}  // namespace retention
