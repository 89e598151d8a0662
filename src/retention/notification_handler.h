// NotificationHandler: schedules the series of reminder notifications each time it becomes active, replacing
// the series before, so reminders only arrive while the player stays away.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace retention {

class NotificationHandler : public tp::Component {
 public:
  static inline tp::InstanceRef<NotificationHandler> Instance;
  static constexpr const char* kStopKey = "Stopnotification";
  static constexpr const char* kStartIndexKey = "Notificationtimerindex";
  // Far past any series; a stored start beyond it reads as 0.
  static constexpr int kMaxStartIndex = 1000;

  // Set in the scene: one reminder text per entry.
  std::vector<std::string> Allnotificaiontexts;
  // Every 72 hours, from 3 to 42 days.
  std::vector<int> AllTimervalueinhrs{72, 144, 216, 288, 360, 432, 504, 576, 648, 720, 792, 864, 936, 1008};
  int Timervalueinhrs = 10;
  std::string content;

  void OnEnable() override;
  void OnDestroy() override { Instance.Withdraw(this); }

  // Schedules the entry held in Timervalueinhrs and content.
  void SetNotifications(const std::string& NotificationType);
  void OpenRewardPage() {}
};

}  // namespace retention
