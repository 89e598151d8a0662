// The analytics and crash-report stand-in: dependency check on a worker thread, events as JSON lines.
#include "platform/services/analytics.h"

#include <cctype>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace tp::services {
namespace {

using nlohmann::json;

struct AnalyticsState {
  std::atomic<bool> analyticsOn{false};
  std::atomic<bool> crashOn{false};
  std::mutex mutex;  // guards everything below
  std::string dataDir;
  std::optional<DependencyStatus> scripted;
  std::ofstream file;
  std::string filePath;  // the path `file` was opened on
  std::deque<std::string> recent;
  std::function<double()> clock;
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

std::string PathIn(const std::string& dir) { return (std::filesystem::path(dir) / "analytics.jsonl").string(); }

DependencyStatus Check(const std::string& dir) {
  if (dir.empty()) return DependencyStatus::UnavailableMissing;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return DependencyStatus::UnavailableMissing;
  std::ofstream probe(PathIn(dir), std::ios::app);
  return probe ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}

bool ValidEventName(const std::string& name) {
  if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_') return false;
  return true;
}

double Now(AnalyticsState& s) {
  if (s.clock) return s.clock();
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Appends one line; the caller holds the lock. Flushed at once so a crash loses nothing already logged.
bool Append(AnalyticsState& s, json line) {
  line["time"] = Now(s);
  // Invalid UTF-8 in a caller's text becomes U+FFFD instead of an exception.
  std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace);
  if (s.dataDir.empty()) {
    Log::Warning("analytics: no data folder set, line dropped");
    return false;
  }
  std::string path = PathIn(s.dataDir);
  if (!s.file.is_open() || s.filePath != path) {
    s.file.close();
    s.file.clear();
    s.file.open(path, std::ios::app | std::ios::binary);
    s.filePath = path;
  }
  s.file << text << '\n';
  s.file.flush();
  if (!s.file) {
    Log::Warning("analytics: cannot write " + path);
    s.file.close();
    return false;
  }
  s.recent.push_back(std::move(text));
  if (s.recent.size() > Analytics::kRecentLimit) s.recent.pop_front();
  return true;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

// ---- DependencyCheck -----------------------------------------------------------------------------------------

DependencyCheck::~DependencyCheck() {
  if (worker_.joinable()) worker_.join();
}

void DependencyCheck::Wait() {
  std::unique_lock lock(state_->mutex);
  state_->done.wait(lock, [this] { return IsCompleted(); });
}

// ---- Analytics -----------------------------------------------------------------------------------------------

void Analytics::SetDataDir(std::string dir) {
  std::lock_guard lock(State().mutex);
  State().dataDir = std::move(dir);
}

std::string Analytics::LogPath() {
  std::lock_guard lock(State().mutex);
  return State().dataDir.empty() ? std::string() : PathIn(State().dataDir);
}

std::shared_ptr<DependencyCheck> Analytics::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> continuation) {
  std::string dir;
  std::optional<DependencyStatus> scripted;
  {
    std::lock_guard lock(State().mutex);
    dir = State().dataDir;
    scripted = State().scripted;
  }
  std::shared_ptr<DependencyCheck> check(new DependencyCheck());
  check->worker_ = std::thread([state = check->state_, dir, scripted, continuation = std::move(continuation)] {
    DependencyStatus status = scripted ? *scripted : Check(dir);
    state->status.store(status, std::memory_order_release);
    if (continuation) {
      try {
        continuation(status);
      } catch (const std::exception& e) {
        Log::Error(std::string("analytics: dependency continuation threw: ") + e.what());
      } catch (...) {
        Log::Error("analytics: dependency continuation threw");
      }
    }
    {
      std::lock_guard lock(state->mutex);
      state->completed.store(true, std::memory_order_release);
    }
    state->done.notify_all();
  });
  return check;
}

void Analytics::ScriptDependencyStatus(std::optional<DependencyStatus> status) {
  std::lock_guard lock(State().mutex);
  State().scripted = status;
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) { State().analyticsOn.store(enabled); }
bool Analytics::AnalyticsCollectionEnabled() { return State().analyticsOn.load(); }
void Analytics::SetCrashCollectionEnabled(bool enabled) { State().crashOn.store(enabled); }
bool Analytics::CrashCollectionEnabled() { return State().crashOn.load(); }

bool Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  if (!AnalyticsCollectionEnabled()) return false;
  if (!ValidEventName(name)) {
    Log::Warning("analytics: event name \"" + name + "\" refused (1-40 letters, digits or _, first a letter)");
    return false;
  }
  json params = json::array();
  for (const Parameter& p : parameters) params.push_back({{"name", p.name}, {"value", p.value}});
  AnalyticsState& s = State();
  std::lock_guard lock(s.mutex);
  return Append(s, {{"type", "event"}, {"name", name}, {"params", std::move(params)}});
}

bool Analytics::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
  return LogEvent(name, std::vector<Parameter>{{parameterName, value}});
}

bool Analytics::LogException(const std::string& type, const std::string& message, bool fatal) {
  if (!CrashCollectionEnabled()) return false;
  AnalyticsState& s = State();
  std::lock_guard lock(s.mutex);
  return Append(s, {{"type", "exception"}, {"exception", type}, {"message", message}, {"fatal", fatal}});
}

std::vector<std::string> Analytics::RecentLines() {
  std::lock_guard lock(State().mutex);
  return {State().recent.begin(), State().recent.end()};
}

void Analytics::SetWallClock(std::function<double()> clock) {
  std::lock_guard lock(State().mutex);
  State().clock = std::move(clock);
}

void Analytics::Reset() {
  AnalyticsState& s = State();
  s.analyticsOn.store(false);
  s.crashOn.store(false);
  std::lock_guard lock(s.mutex);
  s.scripted.reset();
  s.file.close();
  s.file.clear();
  s.filePath.clear();
  s.recent.clear();
  s.clock = nullptr;
}

}  // namespace tp::services
