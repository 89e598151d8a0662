// Harness scripts: one command a line ("wait 0.5", "tap Canvas/Home/PlayButton", "expect-text PATH Level 3"), parsed
// up front so a typo is reported before anything runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/result.h"

namespace app {

struct ScriptStep {
  enum class Verb {
    Wait, TapPath, TapPoint, Drag, Wheel, Key, Text, Shot, ExpectScene, ExpectSetting, SetSetting, DumpSettings, Log,
    Background, ClockShift,
    // What a player sees: texts, objects showing or not, buttons that take a tap, and the debug log.
    ExpectText, ExpectActive, ExpectInactive, ExpectInteractable, ExpectLog, WaitUntilActive,
    // The ad SDK stand-in and the network.
    Ads, Network,
  };
  int line = 0;
  Verb verb = Verb::Wait;
  // Object path, key name, typed text, settings key, file name, log text or ads sub-command.
  std::string text;
  // The expected value of a settings entry, the expected text of an object, or an ad kind or order.
  std::string value;
  std::vector<float> numbers;  // seconds, coordinates, wheel notches or a scene index
};

// The steps, or "line N: ..." for the first bad line. Blank lines and lines starting with '#' are skipped.
tp::Result<std::vector<ScriptStep>> ParseScript(std::string_view text);

}  // namespace app
