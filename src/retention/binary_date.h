// The stored form of a local date-time: one signed 64-bit integer whose top bit marks a local time and whose low
// 62 bits hold the instant as UTC ticks; written and read as decimal text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "retention/reward_clock.h"

namespace retention {

inline constexpr std::uint64_t kLocalMarker = 1ull << 63;
inline constexpr std::uint64_t kUtcMarker = 1ull << 62;
inline constexpr std::uint64_t kTicksMask = (1ull << 62) - 1;
inline constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;

// Local ticks -> binary form, with the offset in force at that local moment.
std::int64_t ToBinary(std::int64_t localTicks, const RewardClock::OffsetSource& offsetAt);
// Binary form -> local ticks, with the offset in force at the stored UTC instant.
std::int64_t FromBinary(std::int64_t binary, const RewardClock::OffsetSource& offsetAt);

// The decimal text of a signed 64-bit integer, or nothing when the text is not exactly one.
std::optional<std::int64_t> ParseBinary(const std::string& text);

// "2026-12-23 16:07:03" for the debug log.
std::string FormatLocalTicks(std::int64_t localTicks);

}  // namespace retention
