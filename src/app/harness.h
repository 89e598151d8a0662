// The automation harness: drives a headless App through the same input queue a player's touches go through.
#pragma once

#include <string>
#include <string_view>

#include "app/application.h"
#include "app/script.h"
#include "platform/engine/vec.h"
#include "platform/services/os.h"

namespace app {

class Harness {
 public:
  // Scripts run with the network up whatever this machine has, so ad answers repeat; "network off" cuts it.
  explicit Harness(App& app) : app_(app) { tp::services::Os::SetNetworkOverride(true); }

  // Runs a whole script; "" when every line ran, else "line N: what failed".
  std::string RunScript(std::string_view text);
  // Runs one parsed line; "" or the failure (without the line number).
  std::string Run(const ScriptStep& step);

  // The in-process API the end-to-end tests use. Each returns "" or what went wrong.
  std::string Tap(std::string_view path);
  void TapPoint(tp::Vec2 canvas);
  void Drag(tp::Vec2 from, tp::Vec2 to, float seconds);
  // Turns the mouse wheel over a canvas point (notches > 0: away from the player).
  void Wheel(tp::Vec2 canvas, float notches);
  std::string Key(std::string_view name);
  void Type(const std::string& text);
  void Wait(double seconds);
  std::string Shot(const std::string& file);
  // Compares a settings entry as stored (encrypted entries compare their cipher text).
  std::string ExpectSetting(const std::string& key, const std::string& value);
  // Prepares a settings entry as a tester would (progress reached earlier): an integer when `value` is a whole
  // number, else text.
  void SetSetting(const std::string& key, const std::string& value);
  std::string DumpSettings(const std::string& file);
  std::string WriteLog(const std::string& file);
  // Sends the game to the background, lets `seconds` of wall-clock time pass there, and brings it back.
  void Background(double seconds);
  // Moves the wall clock the rewards and notifications read by `hours` (negative: back).
  static void ShiftClock(double hours);

  // What a player sees. A text is the one on the object, else the first showing text inside it.
  std::string ExpectText(std::string_view path, const std::string& text);
  std::string ExpectActive(std::string_view path);
  // Passes when the object is missing too (a closed dialog is gone).
  std::string ExpectInactive(std::string_view path);
  // Showing, and its button or switch takes a tap.
  std::string ExpectInteractable(std::string_view path);
  // Some line of the debug log captured so far contains `text`.
  std::string ExpectLog(const std::string& text);
  // Runs frames until the object shows; fails after `seconds` of game time.
  std::string WaitUntilActive(std::string_view path, double seconds);

  // An object by its path of names from the active scene's root, else from the persistent objects.
  tp::GameObject* Find(std::string_view path);
  // The canvas point at the centre of an object's rect.
  static tp::Vec2 CentreOf(const tp::GameObject& object);

 private:
  void Pointer(int type, tp::Vec2 canvas);
  void Frame() { app_.Step(); }

  App& app_;
};

}  // namespace app
