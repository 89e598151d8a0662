// TimeAway: the moments the game leaves the player (quit, background, focus lost, page hidden) and comes back,
// and the time away they add up to for the offline earnings. Each departure stores its leave time; each return
// adds that absence, once, to the time away not yet paid, which only a claim sets back to zero. Time in the
// foreground never counts, and a page shown and left unclaimed takes nothing away.
#pragma once

namespace retention {

class TimeAway {
 public:
  // The leave time whose absence is already in the time away (the leave time's own text).
  static constexpr const char* kCountedKey = "OfflineEarningsCounted";
  // The time away not yet paid, in seconds; a day at most (the earnings stop growing long before).
  static constexpr const char* kAwayKey = "OfflineEarningsAwaySeconds";
  static constexpr int kMaxAwaySeconds = 24 * 3600;

  // Each is one transaction of the store.
  static void Leave();
  static void Arrive();

  static double UnpaidHours();
  // The time away was paid; called inside the claim's transaction.
  static void MarkPaid();
};

}  // namespace retention
