// NotificationHandler: one pass per activation: cancel everything pending, then schedule the series.
#include "retention/notification_handler.h"

#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/services/notifications.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"

namespace retention {

// Reminders are built from two parallel lists, texts and delays in hours, beginning at a stored
// index. The loop passes each entry to SetNotifications through Timervalueinhrs and content, so
// both must be set before the call.
void NotificationHandler::OnEnable() {
  Instance.Publish(this);
  // Rewinds the stored start, so it must run before the index is read below.
  if (tp::PlayerPrefs::GetInt(kStopKey, 0) == 1) tp::PlayerPrefs::SetInt(kStartIndexKey, 0);
  tp::services::Notifications::CancelAll();
  const int start = tp::PlayerPrefs::GetIntInRange(kStartIndexKey, 0, kMaxStartIndex, 0);
  const int texts = static_cast<int>(Allnotificaiontexts.size());
  const int delays = static_cast<int>(AllTimervalueinhrs.size());
  for (int k = 0; k < texts; ++k) {
    const int entry = start + k;
    // Entries past either list are skipped, without wrapping: start 2 with 5 texts and 14 delays
    // schedules entries 2 to 4.
    if (entry < 0 || entry >= texts || entry >= delays) continue;
    Timervalueinhrs = AllTimervalueinhrs[static_cast<size_t>(entry)];
    content = Allnotificaiontexts[static_cast<size_t>(entry)];
    SetNotifications("General");
  }
}

void NotificationHandler::SetNotifications(const std::string& /*NotificationType*/) {
  tp::services::NotificationRequest request;
  // The id is not kept, so a later activation clears by CancelAll.
  request.id = tp::Random::Range(0, 2147483647);
  // Hours become seconds: 72 gives 259200.
  request.delaySeconds = static_cast<double>(Timervalueinhrs) * 3600.0;
  request.title = tp::services::Os::ProductName();
  request.message = " " + content;
  request.ticker = "Ticker";
  request.sound = request.vibrate = request.lights = true;
  request.smallIcon = tp::services::NotificationIcon::Bell;
  request.smallIconColor = {0, 0.5f, 0, 1};
  request.largeIcon = "app_icon";
  // A failure is only logged; the remaining entries are still tried.
  if (auto result = tp::services::Notifications::Schedule(request); !result.ok)
    tp::Log::Error("NotificationHandler: " + result.error);
}

}  // namespace retention
