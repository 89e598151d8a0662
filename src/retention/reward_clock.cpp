// The reward clock's sources: the system clock and the local zone's offset, or the ones a test installs.
#include "retention/reward_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace retention {
namespace {

// Builds the time readings on one UTC tick count: the installed source or the system clock, plus
// the stored shift; local readings then add the zone offset. Sources and shift sit in
// function-local statics, created on first use and shared by all callers.
RewardClock::NowSource& Now() {
  static RewardClock::NowSource source;
  return source;
}
RewardClock::OffsetSource& Offset() {
  static RewardClock::OffsetSource source;
  return source;
}
double& ShiftStore() {
  static double shift = 0;
  return shift;
}

std::int64_t SystemUtcTicks() {
  using namespace std::chrono;
  const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // Ten ticks make a microsecond.
  return kUnixEpochTicks + since * 10;
}

std::int64_t SystemOffsetTicks(std::int64_t utcTicks) {
  const std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
  std::tm local{};
  // A failed conversion counts as UTC.
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace

std::int64_t RewardClock::UtcNowTicks() {
  const std::int64_t base = Now() ? Now()() : SystemUtcTicks();
  return base + static_cast<std::int64_t>(std::llround(ShiftStore() * kTicksPerSecond));
}

std::int64_t RewardClock::LocalOffsetTicks(std::int64_t utcTicks) {
  return Offset() ? Offset()(utcTicks) : SystemOffsetTicks(utcTicks);
}

std::int64_t RewardClock::LocalNowTicks() {
  const std::int64_t utc = UtcNowTicks();
  // Both terms use one reading, so the offset belongs to that very instant even near a daylight
  // saving change.
  return utc + LocalOffsetTicks(utc);
}

double RewardClock::LocalUnixSeconds() {
  // Subtracts as integers first: a double near 6.2e17 steps by 128 ticks, which would blur the
  // result.
  return static_cast<double>(LocalNowTicks() - kUnixEpochTicks) / kTicksPerSecond;
}

void RewardClock::SetNowSource(NowSource now) { Now() = std::move(now); }
void RewardClock::SetOffsetSource(OffsetSource offset) { Offset() = std::move(offset); }
void RewardClock::Shift(double seconds) {
  // Shifts add up: 3600 then -600 leaves 3000. A NaN would stick in the sum, so non-finite values
  // are dropped.
  if (std::isfinite(seconds)) ShiftStore() += seconds;
}
double RewardClock::ShiftSeconds() { return ShiftStore(); }

void RewardClock::Reset() {
  Now() = nullptr;
  Offset() = nullptr;
  ShiftStore() = 0;
}

}  // namespace retention
