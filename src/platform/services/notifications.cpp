// Local notifications: schedule and cancel-all, kept in the settings store so they survive restarts.
#include "platform/services/notifications.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"

namespace tp::services {
namespace {

using nlohmann::json;

// Keeps the pending local notifications as one JSON array under a single PlayerPrefs key.
// Scheduling loads the whole list, edits it in memory and writes it back, while listing only loads
// and filters. Nothing is cached between calls, so the stored text is the only state besides the
// replaceable clock. Entries whose fire time has passed are dropped when the list is written and
// hidden when it is listed.
Notifications::WallClock& Clock() {
  static Notifications::WallClock clock;
  return clock;
}

double Now() {
  // An empty function means no clock is installed, which is how SetWallClock(nullptr) brings the
  // system clock back.
  if (Clock()) return Clock()();
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

constexpr NotificationIcon kIcons[] = {NotificationIcon::Bell, NotificationIcon::Clock, NotificationIcon::Star};

// The inverse of NotificationIconName, searched over kIcons. A new icon must be added to that
// array too, or its entries would be written but skipped when loaded.
std::optional<NotificationIcon> IconFromName(const std::string& name) {
  for (NotificationIcon icon : kIcons)
    if (name == NotificationIconName(icon)) return icon;
  return std::nullopt;
}

// The keys and the r, g, b, a order must match FromJson, which requires each of them; a key
// renamed in both places makes Load skip entries stored earlier.
json ToJson(const ScheduledNotification& n) {
  const NotificationRequest& r = n.request;
  return {{"id", r.id},
          {"title", r.title},
          {"message", r.message},
          {"ticker", r.ticker},
          {"delay", r.delaySeconds},
          {"sound", r.sound},
          {"vibrate", r.vibrate},
          {"lights", r.lights},
          {"smallIcon", NotificationIconName(r.smallIcon)},
          {"smallIconColor", {r.smallIconColor.r, r.smallIconColor.g, r.smallIconColor.b, r.smallIconColor.a}},
          {"largeIcon", r.largeIcon},
          {"scheduledAt", n.scheduledAt},
          {"fireTime", n.fireTime}};
}

// A float from a stored number, checked as a double first: one beyond a float's range has no float to become.
float FloatFrom(const json& j) {
  double v = j.get<double>();
  // The limit lies just under the largest float, so the cast below stays in range.
  if (!std::isfinite(v) || std::fabs(v) > 3.4e38) throw std::out_of_range("number out of range");
  return static_cast<float>(v);
}

// Throws json errors on a malformed entry; the caller skips that entry.
ScheduledNotification FromJson(const json& j) {
  ScheduledNotification n;
  NotificationRequest& r = n.request;
  r.id = j.at("id").get<int>();
  r.title = j.at("title").get<std::string>();
  r.message = j.at("message").get<std::string>();
  r.ticker = j.at("ticker").get<std::string>();
  r.delaySeconds = j.at("delay").get<double>();
  r.sound = j.at("sound").get<bool>();
  r.vibrate = j.at("vibrate").get<bool>();
  r.lights = j.at("lights").get<bool>();
  auto icon = IconFromName(j.at("smallIcon").get<std::string>());
  // Thrown as a std::exception, like the json library's own errors, so the single catch in Load
  // handles them all.
  if (!icon) throw std::invalid_argument("unknown small icon");
  r.smallIcon = *icon;
  const json& c = j.at("smallIconColor");
  r.smallIconColor = {FloatFrom(c.at(0)), FloatFrom(c.at(1)), FloatFrom(c.at(2)), FloatFrom(c.at(3))};
  r.largeIcon = j.at("largeIcon").get<std::string>();
  n.scheduledAt = j.at("scheduledAt").get<double>();
  n.fireTime = j.at("fireTime").get<double>();
  return n;
}

// Everything stored, delivered or not. An unreadable entry is set aside under "<key>.corrupt" (so it is not
// overwritten unseen) and reads as empty; a bad element is skipped with an error and the rest kept.
// The entry as this process last read or wrote it, and what it holds: a series scheduled one by one (a dozen at
// start-up) reads back what it has just written without parsing it again.
struct Known {
  std::string text;
  std::vector<ScheduledNotification> all;
  bool valid = false;
};

Known& LastKnown() {
  static Known known;
  return known;
}

std::vector<ScheduledNotification> Load() {
  std::vector<ScheduledNotification> out;
  if (!PlayerPrefs::HasKey(Notifications::kStoreKey)) return out;
  std::string text = PlayerPrefs::GetString(Notifications::kStoreKey);
  if (const Known& k = LastKnown(); k.valid && k.text == text) return k.all;
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_array()) {
    Log::Error(std::string("notifications: stored entry ") + Notifications::kStoreKey +
               " is not a list, kept aside as " + Notifications::kStoreKey + ".corrupt");
    PlayerPrefs::SetString(std::string(Notifications::kStoreKey) + ".corrupt", text);
    PlayerPrefs::DeleteKey(Notifications::kStoreKey);
    return out;
  }
  for (const json& j : root) {
    try {
      out.push_back(FromJson(j));
    } catch (const std::exception& e) {
      Log::Error(std::string("notifications: skipped a stored notification: ") + e.what());
    }
  }
  return out;
}

// Stores the notifications still to come, earliest first.
void Store(std::vector<ScheduledNotification> all) {
  double now = Now();
  std::erase_if(all, [now](const ScheduledNotification& n) { return n.fireTime <= now; });
  std::stable_sort(all.begin(), all.end(),
                   [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
  json root = json::array();
  for (const auto& n : all) root.push_back(ToJson(n));
  Known& known = LastKnown();
  // Reading the entry back gives `all` again, unless a text held broken UTF-8, which is stored replaced.
  try {
    known.text = root.dump(-1, ' ', false, json::error_handler_t::strict);
    known.valid = true;
  } catch (const json::type_error&) {
    known.text = root.dump(-1, ' ', false, json::error_handler_t::replace);
    known.valid = false;
  }
  PlayerPrefs::SetString(Notifications::kStoreKey, known.text);
  known.all = std::move(all);
}

std::string UtcText(double seconds) {
  // Rounds down, where a bare cast would round toward zero: -0.5 becomes -1, the last second of
  // 1969.
  std::time_t t = static_cast<std::time_t>(std::floor(seconds));
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
  return buf;
}

// JSON quoting escapes line breaks and quotes, so a title holding them still takes one line in
// ListText.
std::string Quoted(const std::string& s) { return json(s).dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

const char* NotificationIconName(NotificationIcon icon) {
  switch (icon) {
    case NotificationIcon::Bell: return "bell";
    case NotificationIcon::Clock: return "clock";
    case NotificationIcon::Star: return "star";
  }
  // Reached only by a value outside the enum.
  return "bell";
}

NotificationResult Notifications::Schedule(const NotificationRequest& request) {
  // The finite test is needed besides the sign test, since NaN < 0 is false.
  if (!std::isfinite(request.delaySeconds) || request.delaySeconds < 0)
    return {false, "notification " + std::to_string(request.id) + ": delay must be a finite number of seconds >= 0"};
  const Color& c = request.smallIconColor;
  // JSON has no NaN or infinity and the library writes them as null, which FromJson could not read
  // back as a number.
  if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a))
    return {false, "notification " + std::to_string(request.id) + ": small icon colour must be finite"};
  auto all = Load();
  // Removing the same id before adding keeps at most one entry per id, and the replacement counts
  // its delay from now.
  std::erase_if(all, [&](const ScheduledNotification& n) { return n.request.id == request.id; });
  double now = Now();
  // With now at 1000 and a delay of 60, the fire time is 1060.
  all.push_back({request, now, now + request.delaySeconds});
  Store(std::move(all));
  return {};
}

void Notifications::CancelAll() {
  // Removes only the pending list; a copy set aside by Load stays.
  PlayerPrefs::DeleteKey(kStoreKey);
}

std::vector<ScheduledNotification> Notifications::List() {
  auto all = Load();
  double now = Now();
  // Entries may have come due since the last write, so they are filtered again here; the stored
  // list is not rewritten.
  std::erase_if(all, [now](const ScheduledNotification& n) { return n.fireTime <= now; });
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
  return all;
}

std::string Notifications::ListText() {
  std::string out;
  for (const ScheduledNotification& n : List()) {
    const NotificationRequest& r = n.request;
    out += UtcText(n.fireTime) + "  id=" + std::to_string(r.id) + "  title=" + Quoted(r.title) +
           "  message=" + Quoted(r.message) + "  ticker=" + Quoted(r.ticker) + "  sound=" + (r.sound ? "on" : "off") +
           " vibrate=" + (r.vibrate ? "on" : "off") + " lights=" + (r.lights ? "on" : "off") +
           "  icon=" + NotificationIconName(r.smallIcon) + " large=" + Quoted(r.largeIcon) + "\n";
  }
  return out;
}

void Notifications::SetWallClock(WallClock clock) { Clock() = std::move(clock); }

}  // namespace tp::services
