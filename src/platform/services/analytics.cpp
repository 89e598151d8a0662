// The analytics and crash-report stand-in: dependency check on a worker thread, events as JSON lines.
#include "platform/services/analytics.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/engine/log.h"
#include "platform/services/event_file.h"

namespace tp::services {
namespace {

using nlohmann::json;

std::string NewSessionId() {
  std::random_device device;
  std::mt19937_64 bits((static_cast<unsigned long long>(device()) << 32) ^ device() ^
                       static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits()));
  return text;
}

// Writes accepted lines on its own thread, so a slow disk never holds up a frame.
class Writer {
 public:
  ~Writer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Push(std::string dir, std::string line, std::uintmax_t limit) {
#ifdef __EMSCRIPTEN__
    // The page has no threads (a queue would never drain, and a flush would wait for ever); its files live in
    // memory, so the line is written at once.
    Write({std::move(dir), std::move(line), limit});
    return;
#endif
    {
      std::lock_guard lock(mutex_);
      queue_.push_back({std::move(dir), std::move(line), limit});
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
  }

  // Waits until every line pushed so far is written.
  void Flush() {
    std::unique_lock lock(mutex_);
    drained_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }

  // Closes the file (after a Flush): the next line opens it again, wherever the data folder now is.
  void Close() {
    std::unique_lock lock(mutex_);
    drained_.wait(lock, [this] { return queue_.empty() && !busy_; });
    file_.reset();
  }

 private:
  struct Item {
    std::string dir, line;
    std::uintmax_t limit;
  };

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and nothing left to write
      Item item = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
      lock.unlock();
      Write(item);
      lock.lock();
      busy_ = false;
      if (queue_.empty()) drained_.notify_all();
    }
  }

  void Write(const Item& item) {
    if (!file_ || file_->dir() != item.dir) file_ = std::make_unique<EventFile>(item.dir, item.limit);
    if (!file_->Append(item.line))
      Log::Warning("analytics: cannot write " + (std::filesystem::path(item.dir) / EventFile::kName).string() +
                   ", event lost");
  }

  std::mutex mutex_;
  std::condition_variable wake_, drained_;
  std::deque<Item> queue_;
  bool busy_ = false, stop_ = false;
  std::unique_ptr<EventFile> file_;  // only the writer thread touches it (Close waits until it is idle)
  std::thread thread_;
};

struct AnalyticsState {
  std::atomic<bool> analyticsOn{false};
  std::atomic<bool> crashOn{false};
  std::mutex mutex;  // guards everything below but the writer
  std::string dataDir;
  std::optional<DependencyStatus> scripted;
  std::deque<std::string> recent;
  std::function<double()> clock;
  std::string session = NewSessionId();
  std::uintmax_t fileLimit = EventFile::kDefaultLimit;
  Writer writer;  // destroyed first: it drains its queue while the rest still stands
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

std::string PathIn(const std::string& dir) { return (std::filesystem::path(dir) / EventFile::kName).string(); }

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

// Hands one line to the writer; the caller holds the lock. The writer appends it whole and flushes it at once,
// so a crash loses at most the lines still queued and never leaves a line that breaks the next read.
bool Append(AnalyticsState& s, json line) {
  line["session"] = s.session;
  line["time"] = Now(s);
  // Invalid UTF-8 in a caller's text becomes U+FFFD instead of an exception.
  std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace);
  if (s.dataDir.empty()) {
    Log::Warning("analytics: no data folder set, line dropped");
    return false;
  }
  s.writer.Push(s.dataDir, text, s.fileLimit);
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
  auto run = [state = check->state_, dir, scripted, continuation = std::move(continuation)] {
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
  };
#ifdef __EMSCRIPTEN__
  run();  // the page has no threads; the check is a quick look at the data folder
#else
  check->worker_ = std::thread(std::move(run));
#endif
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

void Analytics::Flush() { State().writer.Flush(); }

std::string Analytics::SessionId() {
  std::lock_guard lock(State().mutex);
  return State().session;
}

void Analytics::SetFileLimit(std::uintmax_t bytes) {
  std::lock_guard lock(State().mutex);
  State().fileLimit = bytes;
}

void Analytics::Reset() {
  AnalyticsState& s = State();
  s.analyticsOn.store(false);
  s.crashOn.store(false);
  s.writer.Close();
  std::lock_guard lock(s.mutex);
  s.scripted.reset();
  s.recent.clear();
  s.clock = nullptr;
  s.fileLimit = EventFile::kDefaultLimit;
  s.session = NewSessionId();
}

}  // namespace tp::services
