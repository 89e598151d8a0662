// Encoding and decoding of the stored date form, and the text helpers around it.
#include "retention/binary_date.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace retention {

std::int64_t ToBinary(std::int64_t localTicks, const RewardClock::OffsetSource& offsetAt) {
  // The offset of a local moment is the one in force at its UTC instant; one guess from the local ticks taken
  // as UTC, then corrected, finds it except within the repeated hour of a change back.
  std::int64_t offset = offsetAt(localTicks);
  offset = offsetAt(localTicks - offset);
  std::int64_t ticks = localTicks - offset;
  if (ticks < 0) ticks += kTicksCeiling;
  const std::uint64_t bits = (static_cast<std::uint64_t>(ticks) & kTicksMask) | kLocalMarker;
  return static_cast<std::int64_t>(bits);
}

std::int64_t FromBinary(std::int64_t binary, const RewardClock::OffsetSource& offsetAt) {
  const auto bits = static_cast<std::uint64_t>(binary);
  auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if ((bits & kLocalMarker) == 0) {
    // Written without the local marker: a UTC instant when its kind bit says so, else already local.
    return (bits & kUtcMarker) ? ticks + offsetAt(ticks) : ticks;
  }
  if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
  return ticks + offsetAt(ticks);
}

std::optional<std::int64_t> ParseBinary(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::string FormatLocalTicks(std::int64_t localTicks) {
  const std::int64_t seconds = localTicks / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond;
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  if (!gmtime_r(&t, &tm)) return std::to_string(localTicks);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

}  // namespace retention
