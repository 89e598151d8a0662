// Local notifications: schedule and cancel-all, kept in the settings store so they survive restarts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/vec.h"

namespace tp::services {

enum class NotificationIcon { Bell, Clock, Star };

const char* NotificationIconName(NotificationIcon icon);

struct NotificationRequest {
  int id = 0;  // a second notification with the same id replaces the first
  std::string title{};
  std::string message{};
  std::string ticker{};
  double delaySeconds = 0;
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  NotificationIcon smallIcon = NotificationIcon::Bell;
  Color smallIconColor{1, 1, 1, 1};
  std::string largeIcon;  // resource name

  bool operator==(const NotificationRequest&) const = default;
};

struct ScheduledNotification {
  NotificationRequest request{};
  double scheduledAt = 0;  // seconds since 1970-01-01 UTC
  double fireTime = 0;     // scheduledAt + delay

  bool operator==(const ScheduledNotification&) const = default;
};

struct NotificationResult {
  bool ok = true;
  std::string error{};
};

class Notifications {
 public:
  // The settings entry (text) that holds the pending notifications.
  static constexpr const char* kStoreKey = "LocalNotifications";

  // Refuses a negative or non-finite delay or a non-finite colour (nothing changes then).
  static NotificationResult Schedule(const NotificationRequest& request);
  static void CancelAll();
  // The notifications still to come (fire time after now), earliest first.
  static std::vector<ScheduledNotification> List();
  // One line per pending notification, for --list-notifications.
  static std::string ListText();

  // Seconds since 1970-01-01 UTC; tests install a fixed clock, nullptr restores the system clock.
  using WallClock = std::function<double()>;
  static void SetWallClock(WallClock clock);
};

}  // namespace tp::services
