// Local notifications: fire times, persistence in the settings store across a reinstall, cancel-all.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "platform/engine/log.h"
#include "platform/services/notifications.h"
#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_store.h"
#include "services/temp_dir.h"

namespace tp::services {
namespace {

// Runs Notifications on a real SQLite-backed PlayerPrefs and a clock that tests move by hand.
// Schedule turns a delay into an absolute fire time and stores it; List reads the store back,
// soonest first, without those already due. Reinstall swaps in a new store object on the same
// file, so what is read afterwards must have been persisted. Counting from this fixed start lets
// tests state fire times exactly.
constexpr double kStart = 1700000000;  // 2023-11-14 22:13:20 UTC

class NotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reinstall();
    Notifications::SetWallClock([this] { return now; });
  }
  // The clock reads a member of the fixture and the store keeps its file in the temp folder, so
  // both are removed before the members go.
  void TearDown() override {
    Notifications::SetWallClock(nullptr);
    PlayerPrefs::Install(nullptr);
  }
  // What a restart of the game does: a new store object on the same file.
  void Reinstall() { PlayerPrefs::Install(SqliteStore::Open(dir / "settings.db")); }

  // The message gets a leading space, which the expected texts below carry too. Hours become
  // seconds, so 72 gives a delay of 259200.
  static NotificationRequest Reminder(int id, double hours, std::string text = "Come back") {
    return {.id = id,
            .title = "Tilepath",
            .message = " " + text,
            .ticker = "Ticker",
            .delaySeconds = hours * 3600,
            .smallIconColor = {0, 0.5f, 0, 1},
            .largeIcon = "app_icon"};
  }

  testing::TempDir dir;
  double now = kStart;
};

TEST_F(NotificationsTest, ScheduledNotificationsSurviveARestartAndCancelAllClearsThem) {
  ASSERT_TRUE(Notifications::Schedule(Reminder(7, 144)).ok);
  ASSERT_TRUE(Notifications::Schedule(Reminder(3, 72)).ok);
  // Id 9 has the same delay as id 3 but is scheduled a minute later, so it fires 60 seconds after
  // it. The order by fire time is 3, 9, 7, although 7 was scheduled first.
  now += 60;
  ASSERT_TRUE(Notifications::Schedule(Reminder(9, 72, "later")).ok);

  Reinstall();
  auto list = Notifications::List();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].request.id, 3);
  EXPECT_EQ(list[0].fireTime, kStart + 72 * 3600);
  EXPECT_EQ(list[1].request.id, 9);
  EXPECT_EQ(list[1].fireTime, kStart + 60 + 72 * 3600);
  EXPECT_EQ(list[2].request.id, 7);
  EXPECT_EQ(list[2].request.message, " Come back");
  EXPECT_EQ(list[2].request.smallIconColor, (Color{0, 0.5f, 0, 1}));
  EXPECT_EQ(list[2].request.largeIcon, "app_icon");

  Notifications::CancelAll();
  // Another new store shows that the cancellation reached the file and not just memory.
  Reinstall();
  EXPECT_TRUE(Notifications::List().empty());
}

TEST_F(NotificationsTest, SameIdReplacesAndDeliveredOnesLeaveTheList) {
  Notifications::Schedule(Reminder(1, 1, "first"));
  Notifications::Schedule(Reminder(1, 2, "second"));
  Notifications::Schedule(Reminder(2, 3));
  auto list = Notifications::List();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].request.message, " second");

  // The replacement fires at start + 7200, which is the clock's value now. A notification leaves
  // the list at its fire time, not one tick after.
  now = kStart + 2 * 3600;  // the first one fires exactly now
  list = Notifications::List();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].request.id, 2);
}

TEST_F(NotificationsTest, BadDelayIsRefusedAndChangesNothing) {
  Notifications::Schedule(Reminder(1, 1));
  // NaN compares false with everything, so a plain "less than zero" test would let it through;
  // infinity would give a fire time that never comes.
  for (double delay : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    NotificationRequest r = Reminder(2, 0);
    r.delaySeconds = delay;
    NotificationResult result = Notifications::Schedule(r);
    EXPECT_FALSE(result.ok) << delay;
    EXPECT_NE(result.error.find("delay"), std::string::npos);
  }
  EXPECT_EQ(Notifications::List().size(), 1u);
}

TEST_F(NotificationsTest, DamagedStoredListIsKeptAsideNotSilentlyOverwritten) {
  // JSON cut off in the middle, as a list that can no longer be parsed.
  PlayerPrefs::SetString(Notifications::kStoreKey, "[{\"id\": 1, \"title\"");
  LogCapture log;
  EXPECT_TRUE(Notifications::List().empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  // The unreadable text is copied under a second key before anything replaces it. Scheduling then
  // starts a fresh list, which holds just the new entry.
  EXPECT_EQ(PlayerPrefs::GetString(std::string(Notifications::kStoreKey) + ".corrupt"), "[{\"id\": 1, \"title\"");
  ASSERT_TRUE(Notifications::Schedule(Reminder(4, 1)).ok);
  EXPECT_EQ(Notifications::List().size(), 1u);
}

TEST_F(NotificationsTest, AStoredNumberNoFloatHoldsSkipsThatNotificationOnly) {
  ASSERT_TRUE(Notifications::Schedule(Reminder(1, 1)).ok);
  ASSERT_TRUE(Notifications::Schedule(Reminder(2, 2)).ok);
  nlohmann::json stored = nlohmann::json::parse(PlayerPrefs::GetString(Notifications::kStoreKey));
  // A valid JSON number, but far above the largest float, about 3.4e38. Only the entry that holds
  // it is dropped, with a log message; id 2 next to it still loads.
  stored[0]["smallIconColor"][1] = 1e300;
  PlayerPrefs::SetString(Notifications::kStoreKey, stored.dump());
  LogCapture log;
  std::vector<ScheduledNotification> list = Notifications::List();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].request.id, 2);
  EXPECT_TRUE(log.Contains("skipped a stored notification"));
}

TEST_F(NotificationsTest, ListTextHasOneLinePerNotificationWithAbsoluteTimes) {
  Notifications::Schedule(Reminder(5, 72, "two\nlines \"quoted\""));
  Notifications::Schedule(Reminder(6, 1));
  // One hour after the start is 23:13:20 the same day, and 72 hours is three days on, so id 6
  // comes first although it was scheduled second. The line break in the message is printed as
  // backslash and n, which keeps each notification on one line.
  EXPECT_EQ(Notifications::ListText(),
            "2023-11-14 23:13:20 UTC  id=6  title=\"Tilepath\"  message=\" Come back\"  ticker=\"Ticker\"  sound=on "
            "vibrate=on lights=on  icon=bell large=\"app_icon\"\n"
            "2023-11-17 22:13:20 UTC  id=5  title=\"Tilepath\"  message=\" two\\nlines \\\"quoted\\\"\"  "
            "ticker=\"Ticker\"  sound=on vibrate=on lights=on  icon=bell large=\"app_icon\"\n");
}

}  // namespace
}  // namespace tp::services
