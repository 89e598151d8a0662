// DateController: the two timestamps the time-based rewards rest on (daily gift, offline earnings), kept in the
// settings store in the binary date form, and the time passed since each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace retention {

class DateController : public tp::Component {
 public:
  static constexpr const char* kDailyGiftKey = "DailyGiftLastTime";
  static constexpr const char* kOfflineEarningsKey = "OfflineEarningsLastTime";

  // A signed span at tick resolution.
  struct TimeSpan {
    std::int64_t ticks = 0;
    double TotalSeconds() const;
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
  };

  static inline tp::InstanceRef<DateController> Instance;

  void SetDailyGiftLastTime();
  void SetOfflineEarningLastTime();
  TimeSpan GetTimeSpanDifference_DailyGift();
  TimeSpan GetTimeSpanDifference_OfflineEarnings();

  // On a first start (no offline timestamp yet) stores both timestamps; otherwise changes nothing. Runs at the
  // first frame, and earlier when a caller needs the timestamps before then.
  void SaveTimingsOnFirstStart();

  // Stores the current local time under `key`, in the stored date form.
  static void StoreNow(const std::string& key);
  // The local time stored under `key`: nothing when absent, and nothing with a warning when it is no date.
  static std::optional<std::int64_t> ReadLocal(const std::string& key);

  void OnEnable() override { Instance.Publish(this); }
  void OnDestroy() override { Instance.Withdraw(this); }
  void Start() override { SaveTimingsOnFirstStart(); }

 private:
  static TimeSpan Since(const std::string& key);
  bool checked_ = false;
};

}  // namespace retention
