// ClockGuard: the last time seen and the time the clock went back from, kept in the settings store.
#include "retention/clock_guard.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "retention/binary_date.h"

namespace retention {

std::optional<std::int64_t> ClockGuard::Read(const std::string& key) {
  if (!tp::PlayerPrefs::HasKey(key)) return std::nullopt;
  const std::string text = tp::PlayerPrefs::GetString(key);
  const std::optional<std::int64_t> ticks = ParseBinary(text);
  if (ticks && *ticks >= 0 && *ticks < kTicksCeiling) return ticks;
  tp::Log::Warning("ClockGuard: \"" + key + "\" holds \"" + text + "\", which is no time; it is left out");
  return std::nullopt;
}

void ClockGuard::Observe(std::int64_t nowLocal) {
  const std::optional<std::int64_t> last = Read(kLastSeenKey);
  const std::optional<std::int64_t> backFrom = Read(kBackFromKey);
  if (last && nowLocal < *last) {
    tp::Log::Warning("ClockGuard: the clock reads " + FormatLocalTicks(nowLocal) + ", before " +
                     FormatLocalTicks(*last) + ", the last time seen: it went back");
    tp::PlayerPrefs::SetString(kBackFromKey, std::to_string(*last));
  } else if (last && backFrom && *backFrom > nowLocal) {
    // Still behind: the time that passes on this clock really passes, so the point moves on with it.
    tp::PlayerPrefs::SetString(kBackFromKey, std::to_string(*backFrom + (nowLocal - *last)));
  }
  tp::PlayerPrefs::SetString(kLastSeenKey, std::to_string(nowLocal));
}

std::int64_t ClockGuard::CountFrom(std::int64_t thenLocal, std::int64_t nowLocal) {
  std::int64_t from = std::min(thenLocal, nowLocal);
  // While the clock is still behind that point it may be the one that is right (the earlier one was ahead):
  // the point is then left out, so nothing waits for it.
  if (const std::optional<std::int64_t> backFrom = Read(kBackFromKey); backFrom && *backFrom <= nowLocal)
    from = std::max(from, *backFrom);
  return from;
}

}  // namespace retention
