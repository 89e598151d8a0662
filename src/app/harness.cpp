/*
 * Plays a script against a running App: input goes in as queued events, and the outcome is read
 * back from scene objects, settings and the log. RunScript parses the whole text, then gives the
 * steps one at a time to Run, which picks the method for the verb. In every method that returns a
 * string, "" means success and other text is the failure. Methods that feed input also step
 * frames, so the game has handled an event before the next one is sent. Script time passes only
 * through those frames, while wall-clock time is moved separately by ShiftClock.
 */
#include "app/harness.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "app/ad_script.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/services/notifications.h"
#include "platform/store/player_prefs.h"
#include "retention/reward_clock.h"
#include "platform/ui/selectable.h"
#include "platform/web/float_text.h"
#include "platform/ui/text.h"

namespace app {
namespace {

bool WriteFile(const std::string& path, const std::string& text, std::string& error) {
  std::error_code ec;
  std::filesystem::path p(path);
  // A failure to make the folders is not reported from here: the stream below then fails to open,
  // and that gives the error.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) {
    error = "cannot write \"" + path + "\"";
    return false;
  }
  return true;
}

// True when all of `text` is one number of T.
template <class T>
bool ReadsAs(const std::string& text, T& value) {
  // Floating-point text goes through ReadFloatText, other types through from_chars. On a failed
  // float read `value` is left as it was.
  if constexpr (std::is_floating_point_v<T>) {
    std::optional<T> read = tp::ReadFloatText<T>(text);
    if (read) value = *read;
    return read.has_value();
  } else {
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), last, value);
    // from_chars stops at the first character it cannot use, so "12abc" is refused because ptr
    // falls short of the end. A number too large for T is refused through ec.
    return !text.empty() && ec == std::errc() && ptr == last;
  }
}

}  // namespace

std::string Harness::RunScript(std::string_view text) {
  // Parsing comes first, so a mistake on the last line stops the script before its first step has
  // touched the game.
  const tp::Result<std::vector<ScriptStep>> parsed = ParseScript(text);
  if (!parsed.ok()) return parsed.error();
  for (const ScriptStep& step : *parsed) {
    std::string error = Run(step);
    if (!error.empty()) return "line " + std::to_string(step.line) + ": " + error;
    // A quit ends the script as a success, even with steps left over.
    if (app_.quitRequested()) break;
  }
  return "";
}

std::string Harness::Run(const ScriptStep& step) {
  // The cases below index this without a check. ParseScript has made sure of the count for each
  // verb, so a caller that builds a ScriptStep by hand must fill in as many numbers.
  const auto& n = step.numbers;
  switch (step.verb) {
    case ScriptStep::Verb::Wait: Wait(n[0]); return "";
    case ScriptStep::Verb::TapPath: return Tap(step.text);
    case ScriptStep::Verb::TapPoint: TapPoint({n[0], n[1]}); return "";
    case ScriptStep::Verb::Drag: Drag({n[0], n[1]}, {n[2], n[3]}, n[4]); return "";
    case ScriptStep::Verb::Wheel: Wheel({n[0], n[1]}, n[2]); return "";
    case ScriptStep::Verb::Key: return Key(step.text);
    case ScriptStep::Verb::Text: Type(step.text); return "";
    case ScriptStep::Verb::Shot: return Shot(step.text);
    case ScriptStep::Verb::ExpectScene: {
      int want = static_cast<int>(n[0]);
      int have = app_.engine().scenes().activeSceneIndex();
      if (want != have) return "expected scene " + std::to_string(want) + ", but scene " + std::to_string(have) + " is showing";
      return "";
    }
    case ScriptStep::Verb::ExpectSetting: return ExpectSetting(step.text, step.value);
    case ScriptStep::Verb::SetSetting: SetSetting(step.text, step.value); return "";
    case ScriptStep::Verb::DumpSettings: return DumpSettings(step.text);
    case ScriptStep::Verb::Log: return WriteLog(step.text);
    case ScriptStep::Verb::Background: Background(n[0]); return "";
    case ScriptStep::Verb::ClockShift: ShiftClock(n[0]); return "";
    case ScriptStep::Verb::ExpectText: return ExpectText(step.text, step.value);
    case ScriptStep::Verb::ExpectActive: return ExpectActive(step.text);
    case ScriptStep::Verb::ExpectInactive: return ExpectInactive(step.text);
    case ScriptStep::Verb::ExpectInteractable: return ExpectInteractable(step.text);
    case ScriptStep::Verb::ExpectLog: return ExpectLog(step.text);
    case ScriptStep::Verb::WaitUntilActive: return WaitUntilActive(step.text, n[0]);
    case ScriptStep::Verb::Ads:
    case ScriptStep::Verb::Network: return RunAdCommand(step);
  }
  return "unknown step";
}

// Nothing sleeps here: the time away is only a shift of the wall clock, made between the two pause
// broadcasts so that the resume already sees the later time. Settings are saved after the pause
// broadcast, which lets changes made in answer to it be written too.
void Harness::Background(double seconds) {
  app_.engine().BroadcastApplicationPause(true);
  tp::PlayerPrefs::Save();
  // ShiftClock counts in hours, so 5400 seconds away become 1.5.
  ShiftClock(seconds / 3600.0);
  Frame();
  app_.engine().BroadcastApplicationPause(false);
  Frame();
}

void Harness::ShiftClock(double hours) {
  retention::RewardClock::Shift(hours * 3600.0);
  // The notification service keeps its own clock; it follows the same shifted one.
  tp::services::Notifications::SetWallClock([] {
    // Ticks since the Unix epoch, turned into seconds. The clock is read anew on each call, so the
    // result keeps running rather than staying at the moment of the shift.
    return static_cast<double>(retention::RewardClock::UtcNowTicks() - retention::kUnixEpochTicks) /
           static_cast<double>(retention::kTicksPerSecond);
  });
}

// The active scene wins when both trees hold the same path. The result can be null, and callers
// here look the object up again instead of keeping the pointer across frames.
tp::GameObject* Harness::Find(std::string_view path) {
  if (tp::GameObject* root = app_.engine().scenes().activeRoot())
    if (tp::GameObject* o = root->Find(path)) return o;
  return app_.engine().persistentRoot().Find(path);
}

tp::Vec2 Harness::CentreOf(const tp::GameObject& object) {
  tp::Vec2 min = object.RectMin();
  tp::Vec2 size = object.size();
  // The middle is worked out in the object's own space and then moved by its world matrix. A rect
  // from (-50, -20) with size (100, 40) has its middle at (0, 0) before the matrix is applied.
  return object.WorldMatrix().Apply({min.x + size.x / 2, min.y + size.y / 2});
}

// Only queues the event, in screen coordinates as the input system takes them. The caller has to
// step a frame afterwards for the game to act on it.
void Harness::Pointer(int type, tp::Vec2 canvas) {
  tp::InputEvent e;
  e.type = static_cast<tp::InputEvent::Type>(type);
  e.screen = tp::Camera::main().CanvasToScreen(canvas);
  e.button = 0;
  tp::Input::Feed(e);
}

std::string Harness::Tap(std::string_view path) {
  tp::GameObject* o = Find(path);
  if (!o) return "no object at \"" + std::string(path) + "\"";
  if (!o->activeInHierarchy()) return "\"" + std::string(path) + "\" is not showing";
  // The object only supplies the point. An empty result says that the tap was sent, not that this
  // object took it.
  TapPoint(CentreOf(*o));
  return "";
}

// Press and release get a frame each, so the game meets them as two separate moments.
void Harness::TapPoint(tp::Vec2 canvas) {
  Pointer(static_cast<int>(tp::InputEvent::Type::PointerDown), canvas);
  Frame();
  Pointer(static_cast<int>(tp::InputEvent::Type::PointerUp), canvas);
  Frame();
}

void Harness::Drag(tp::Vec2 from, tp::Vec2 to, float seconds) {
  // Sixty moves for each second, and at least one: 0.5 seconds give 30 moves, and 0 seconds give a
  // single jump to the end.
  int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
  Pointer(static_cast<int>(tp::InputEvent::Type::PointerDown), from);
  Frame();
  for (int i = 1; i <= frames; ++i) {
    // Counting from 1 leaves out a move at the start point, where the press already was, and makes
    // the last move reach `to`. With 4 frames t is 0.25, 0.5, 0.75 and 1.
    float t = static_cast<float>(i) / static_cast<float>(frames);
    Pointer(static_cast<int>(tp::InputEvent::Type::PointerMove), from + (to - from) * t);
    Frame();
  }
  Pointer(static_cast<int>(tp::InputEvent::Type::PointerUp), to);
  Frame();
}

void Harness::Wheel(tp::Vec2 canvas, float notches) {
  tp::InputEvent e;
  e.type = tp::InputEvent::Type::Scroll;
  e.screen = tp::Camera::main().CanvasToScreen(canvas);
  e.scroll = {0, notches};
  tp::Input::Feed(e);
  Frame();
}

std::string Harness::Key(std::string_view name) {
  tp::Key key = tp::KeyFromName(std::string(name));
  // An unknown name is refused before anything is fed, so no key is left half pressed.
  if (key == tp::Key::Unknown) return "unknown key \"" + std::string(name) + "\"";
  tp::InputEvent e;
  e.type = tp::InputEvent::Type::KeyDown;
  e.key = key;
  tp::Input::Feed(e);
  Frame();
  // The same event is sent again with only its type changed, which keeps the key of the release
  // equal to that of the press.
  e.type = tp::InputEvent::Type::KeyUp;
  tp::Input::Feed(e);
  Frame();
  return "";
}

// The whole text travels in one event and one frame, not letter by letter.
void Harness::Type(const std::string& text) {
  tp::InputEvent e;
  e.type = tp::InputEvent::Type::Text;
  e.text = text;
  tp::Input::Feed(e);
  Frame();
}

void Harness::Wait(double seconds) {
  // The small allowance absorbs rounding in the summed frame times: if they come to 0.9999999999
  // after a wait of 1 second, no extra frame is run. A wait of 0 steps no frame at all.
  double end = tp::Time::unscaledTime() + seconds - 1e-9;
  while (tp::Time::unscaledTime() < end && !app_.quitRequested()) Frame();
}

std::string Harness::Shot(const std::string& file) {
  // Run reads "" as success, so this relies on error() being empty when the picture was saved.
  return app_.renderer().SaveScreenshot(file).error();
}

void Harness::SetSetting(const std::string& key, const std::string& value) {
  // Only text that is wholly an int counts as one: "-3" is stored as a number, "1.5" and
  // "99999999999" as text. "007" becomes 7, so its zeros are lost.
  if (int number = 0; ReadsAs(value, number)) tp::PlayerPrefs::SetInt(key, number);
  else tp::PlayerPrefs::SetString(key, value);
}

std::string Harness::ExpectSetting(const std::string& key, const std::string& value) {
  for (const tp::StoreEntry& e : tp::PlayerPrefs::Entries())
    if (e.key == key) {
      // Both sides are compared as text, so "1" and "1.0" differ.
      if (e.value == value) return "";
      return "setting \"" + key + "\" is " + e.value + ", not " + value;
    }
  return "there is no setting \"" + key + "\"";
}

std::string Harness::DumpSettings(const std::string& file) {
  // A plain object (keys in byte order, as the store lists them): inserting into an ordered one searches
  // all earlier keys, which took minutes on a large store.
  nlohmann::json j = nlohmann::json::object();
  for (const tp::StoreEntry& e : tp::PlayerPrefs::Entries()) {
    nlohmann::json v;
    v["kind"] = tp::StoreKindName(e.kind);
    // A hand-edited row can hold another kind's value (text in an int row, a BLOB): it is shown as text.
    long long whole = 0;
    double real = 0;
    // Read as long long, so that integers beyond the range of int keep their value. A float must
    // also be finite, because JSON has no number for infinity or NaN; such a value falls through
    // to text.
    if (e.kind == tp::StoreKind::Int && ReadsAs(e.value, whole)) v["value"] = whole;
    else if (e.kind == tp::StoreKind::Float && ReadsAs(e.value, real) && std::isfinite(real)) v["value"] = real;
    else v["value"] = e.value;
    j[e.key] = std::move(v);
  }
  std::string error;
  // Bytes that are not UTF-8 (in a key or a value) are written as U+FFFD rather than stopping the dump.
  WriteFile(file, j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", error);
  return error;
}

std::string Harness::WriteLog(const std::string& file) {
  std::string text;
  for (const tp::LogLine& line : tp::Log::Recent())
    text += std::string("[") + tp::LogLevelName(line.level) + "] " + line.text + "\n";
  std::string error;
  WriteFile(file, text, error);
  return error;
}

namespace {

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The first text inside `o` that shows, depth first.
const tp::Text* ShownText(const tp::GameObject& o) {
  // A disabled text is passed over, but the children below it are still searched. Checking
  // activeSelf on the children is enough because ExpectText has already made sure that the top
  // object is active in the hierarchy.
  if (auto* t = o.GetComponent<tp::Text>(); t && t->enabled()) return t;
  for (const auto& child : o.children())
    if (child->activeSelf())
      if (const tp::Text* t = ShownText(*child)) return t;
  return nullptr;
}

}  // namespace

std::string Harness::ExpectText(std::string_view path, const std::string& text) {
  // This check also guards the dereference of Find below: it fails for a missing object, and no
  // frame runs in between that could remove it.
  if (std::string error = ExpectActive(path); !error.empty()) return error;
  const tp::Text* shown = ShownText(*Find(path));
  if (!shown) return Quoted(path) + " shows no text";
  // The whole text must match, so "Level 1" does not pass for "Level 10".
  if (shown->text() != text) return Quoted(path) + " shows " + Quoted(shown->text()) + ", not " + Quoted(text);
  return "";
}

std::string Harness::ExpectActive(std::string_view path) {
  tp::GameObject* o = Find(path);
  if (!o) return "no object at " + Quoted(path);
  if (!o->activeInHierarchy()) return Quoted(path) + " is not showing";
  return "";
}

std::string Harness::ExpectInactive(std::string_view path) {
  tp::GameObject* o = Find(path);
  if (o && o->activeInHierarchy()) return Quoted(path) + " is showing";
  return "";
}

std::string Harness::ExpectInteractable(std::string_view path) {
  if (std::string error = ExpectActive(path); !error.empty()) return error;
  // The control is looked up on the named object itself; unlike ExpectText, this does not go down
  // into the children.
  auto* control = Find(path)->GetComponent<tp::Selectable>();
  if (!control) return Quoted(path) + " is no button or switch";
  if (!control->IsInteractable()) return Quoted(path) + " does not take taps";
  return "";
}

// Matches a part of a single line, with upper and lower case kept apart; text spread over two
// lines is not found.
std::string Harness::ExpectLog(const std::string& text) {
  for (const tp::LogLine& line : tp::Log::Recent())
    if (line.text.find(text) != std::string::npos) return "";
  return "the log has no line with " + Quoted(text);
}

std::string Harness::WaitUntilActive(std::string_view path, double seconds) {
  const double end = tp::Time::unscaledTime() + seconds - 1e-9;
  for (;;) {
    // Looked up afresh on each turn, since the object may be created during the wait. The look
    // comes before the time check, so an object already showing passes without a frame, even with
    // 0 seconds, and the last frame's outcome still counts.
    if (tp::GameObject* o = Find(path); o && o->activeInHierarchy()) return "";
    if (tp::Time::unscaledTime() >= end || app_.quitRequested()) break;
    Frame();
  }
  // Cut to four characters: 2.5 is printed as "2.50".
  return Quoted(path) + " did not show within " + std::to_string(seconds).substr(0, 4) + " seconds";
}

}  // namespace app
