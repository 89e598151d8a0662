// The analytics and crash-report stand-in: dependency check on a worker thread, events as JSON lines.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tp::services {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

// A dependency check running on its own worker thread. Its result is published through an atomic flag, so
// the main thread may poll IsCompleted() each frame; Wait() blocks until it is set. Destroying the check
// waits for the worker.
class DependencyCheck {
 public:
  ~DependencyCheck();
  DependencyCheck(const DependencyCheck&) = delete;
  DependencyCheck& operator=(const DependencyCheck&) = delete;

  bool IsCompleted() const { return state_->completed.load(std::memory_order_acquire); }
  // The result; meaningful once IsCompleted().
  DependencyStatus status() const { return state_->status.load(std::memory_order_acquire); }
  void Wait();

 private:
  friend class Analytics;
  struct State {
    std::atomic<bool> completed{false};
    std::atomic<DependencyStatus> status{DependencyStatus::UnavailableOther};
    std::mutex mutex;
    std::condition_variable done;
  };
  DependencyCheck() : state_(std::make_shared<State>()) {}

  std::shared_ptr<State> state_;
  std::thread worker_;
};

// The SDK's application handle, available once the dependency check has succeeded.
struct AnalyticsApp {
  std::string name = "[DEFAULT]";
};

enum class InitResult { Success, FailedMissingDependency };

// One named text parameter of an event; names and values may be empty.
struct Parameter {
  std::string name{};
  std::string value{};
};

class Analytics {
 public:
  // The folder that holds analytics.jsonl (set by the app before the check runs).
  static void SetDataDir(std::string dir);
  static std::string LogPath();

  // Checks, and fixes where it can, what analytics needs: a data folder it can append to (created when
  // missing). `continuation` runs on the worker thread with the status, before the check reads as completed.
  static std::shared_ptr<DependencyCheck> CheckAndFixDependenciesAsync(
      std::function<void(DependencyStatus)> continuation = {});
  static AnalyticsApp DefaultInstance() { return {}; }
  // Tests: the next checks yield `status` instead of looking; nullopt looks again.
  static void ScriptDependencyStatus(std::optional<DependencyStatus> status);

  // Collection switches; safe to flip from the worker thread.
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool AnalyticsCollectionEnabled();
  static void SetCrashCollectionEnabled(bool enabled);
  static bool CrashCollectionEnabled();

  // Queues the event as one JSON line (type, name, params, session, time) for the writer thread, which
  // appends it to the event file (EventFile: size-capped, one older file kept). False when dropped:
  // collection off, a malformed name (1 to 40 letters, digits or '_', starting with a letter) or no data
  // folder; a failed write later is logged and loses that line.
  static bool LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
  static bool LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
  // Reports a caught (or, with `fatal`, an uncaught) exception as one JSON line; false when crash
  // collection is off or the write fails.
  static bool LogException(const std::string& type, const std::string& message, bool fatal = false);

  // Waits until every accepted line is in the file (tests, and before reading the file back).
  static void Flush();
  // This run's session, written into every line.
  static std::string SessionId();
  // The event file's size cap in bytes (EventFile::kDefaultLimit until changed).
  static void SetFileLimit(std::uintmax_t bytes);

  // The most recent lines accepted, oldest first (bounded).
  static std::vector<std::string> RecentLines();
  static constexpr std::size_t kRecentLimit = 1000;

  // Seconds since 1970-01-01 UTC for the "time" field; nullptr restores the system clock.
  static void SetWallClock(std::function<double()> clock);

  // Tests: collection off, nothing scripted, file written and closed, recent lines cleared, default cap, a
  // new session (the data dir is kept).
  static void Reset();
};

}  // namespace tp::services
