/*
 * Turns script text into a list of steps that can be run without further checks on their shape.
 * ParseScript reads line by line, splits each into words, and lets the first word choose which
 * arguments are read and how they are checked. Helpers report trouble as text in `error`, and the
 * first non-empty one ends the parse with its line number, so the caller gets either all the steps
 * or none.
 */
#include "app/script.h"

#include "app/ad_script.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "platform/web/float_text.h"

namespace app {
namespace {

bool ParseFloat(const std::string& word, float& out) {
  std::optional<float> value = tp::ReadFloatText<float>(word);
  // Infinity and NaN are refused even where the text reads as one, so times and coordinates in a
  // step are finite.
  if (!value || !std::isfinite(*value)) return false;
  out = *value;
  return true;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  // Splits on runs of white space, so a blank line gives an empty list.
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Reads `count` numbers from words[1..]; returns an error text or "".
std::string Numbers(const std::vector<std::string>& words, size_t count, std::vector<float>& out) {
  // The first word is the command and is not counted: "drag 1 2" is answered with "drag takes 5
  // numbers". Results are appended, so `out` should start empty.
  if (words.size() != count + 1)
    return words[0] + " takes " + std::to_string(count) + (count == 1 ? " number" : " numbers");
  for (size_t i = 1; i <= count; ++i) {
    float v = 0;
    if (!ParseFloat(words[i], v)) return "\"" + words[i] + "\" is not a number";
    out.push_back(v);
  }
  return "";
}

// The rest of the line after its first `words` words, as written (inner spaces kept).
std::string RestAfter(const std::string& line, size_t words) {
  size_t at = 0;
  for (size_t i = 0; i < words; ++i) {
    at = line.find_first_not_of(" \t", at);
    at = line.find_first_of(" \t", at);
    // The line ended with this word or before it, so nothing is left to return.
    if (at == std::string::npos) return "";
  }
  at = line.find_first_not_of(" \t", at);
  if (at == std::string::npos) return "";
  // Trailing spaces go, inner ones stay: two words into "expect-text Title  Level  2 " leaves
  // "Level  2".
  size_t end = line.find_last_not_of(" \t");
  return line.substr(at, end - at + 1);
}

}  // namespace

tp::Result<std::vector<ScriptStep>> ParseScript(std::string_view text) {
  std::vector<ScriptStep> steps;
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Counted before blank lines and comments are skipped, so that messages match the line numbers
    // of the script.
    ++lineNo;
    // getline leaves the carriage return of a Windows line ending in place, and it would otherwise
    // end up in text taken from the raw line.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::vector<std::string> words = Words(raw);
    // A # opens a comment only at the start of the first word; later in a line it is part of an
    // argument.
    if (words.empty() || words[0][0] == '#') continue;
    ScriptStep step;
    step.line = lineNo;
    const std::string& verb = words[0];
    std::string error;
    // For commands with exactly one argument. It is taken from the split words, so a path or file
    // name given this way cannot contain spaces.
    auto oneWord = [&](ScriptStep::Verb v) {
      step.verb = v;
      if (words.size() != 2) error = verb + " takes one argument";
      else step.text = words[1];
    };
    if (verb == "wait") {
      step.verb = ScriptStep::Verb::Wait;
      error = Numbers(words, 1, step.numbers);
      // The number may be read only when `error` is empty, since a failed read can leave the list
      // without it.
      if (error.empty() && step.numbers[0] < 0) error = "wait needs a time of 0 or more seconds";
    } else if (verb == "tap") {
      // The word count decides: "tap 270 480" is a point, while "tap 270" is a path named 270.
      if (words.size() == 3) {
        step.verb = ScriptStep::Verb::TapPoint;
        error = Numbers(words, 2, step.numbers);
      } else {
        oneWord(ScriptStep::Verb::TapPath);
        if (!error.empty()) error = "tap takes an object path or two canvas coordinates";
      }
    } else if (verb == "drag") {
      step.verb = ScriptStep::Verb::Drag;
      // Start x and y, end x and y, then the seconds, which is why the time is at index 4.
      error = Numbers(words, 5, step.numbers);
      if (error.empty() && step.numbers[4] < 0) error = "drag needs a time of 0 or more seconds";
    } else if (verb == "wheel") {
      step.verb = ScriptStep::Verb::Wheel;
      error = Numbers(words, 3, step.numbers);
    } else if (verb == "expect-text") {
      step.verb = ScriptStep::Verb::ExpectText;
      if (words.size() < 3) error = "expect-text takes an object path and the text";
      else {
        step.text = words[1];
        // Taken from the raw line, because joining the split words would lose repeated spaces in
        // the expected text.
        step.value = RestAfter(raw, 2);
      }
    } else if (verb == "expect-active") {
      oneWord(ScriptStep::Verb::ExpectActive);
    } else if (verb == "expect-inactive") {
      oneWord(ScriptStep::Verb::ExpectInactive);
    } else if (verb == "expect-interactable") {
      oneWord(ScriptStep::Verb::ExpectInteractable);
    } else if (verb == "expect-log") {
      step.verb = ScriptStep::Verb::ExpectLog;
      step.text = RestAfter(raw, 1);
      if (step.text.empty()) error = "expect-log takes the text to look for";
    } else if (verb == "wait-until-active") {
      step.verb = ScriptStep::Verb::WaitUntilActive;
      if (words.size() != 3) error = "wait-until-active takes an object path and a time in seconds";
      else {
        step.text = words[1];
        // Numbers expects a command followed by numbers only, so the path is left out of the list
        // it gets.
        std::vector<std::string> seconds{verb, words[2]};
        error = Numbers(seconds, 1, step.numbers);
        if (error.empty() && step.numbers[0] < 0) error = "wait-until-active needs a time of 0 or more seconds";
      }
    } else if (verb == "key") {
      oneWord(ScriptStep::Verb::Key);
    } else if (verb == "type") {
      step.verb = ScriptStep::Verb::Text;
      // The command is the first word, so the first "type" in the line is the command itself. One
      // space after it is dropped and the rest is kept as written: two spaces before "hi" type "
      // hi", and trailing spaces are typed too.
      size_t at = raw.find("type") + 4;
      step.text = raw.substr(at);
      if (!step.text.empty() && step.text[0] == ' ') step.text.erase(0, 1);
      if (step.text.empty()) error = "type takes the text to type";
    } else if (verb == "shot") {
      oneWord(ScriptStep::Verb::Shot);
    } else if (verb == "expect-scene") {
      step.verb = ScriptStep::Verb::ExpectScene;
      error = Numbers(words, 1, step.numbers);
    } else if (verb == "expect-setting") {
      step.verb = ScriptStep::Verb::ExpectSetting;
      if (words.size() != 3) error = "expect-setting takes a key and a value";
      else {
        step.text = words[1];
        step.value = words[2];
      }
    } else if (verb == "set-setting") {
      step.verb = ScriptStep::Verb::SetSetting;
      if (words.size() != 3) error = "set-setting takes a key and a value";
      else {
        step.text = words[1];
        step.value = words[2];
      }
    } else if (verb == "dump-settings") {
      oneWord(ScriptStep::Verb::DumpSettings);
    } else if (verb == "background") {
      step.verb = ScriptStep::Verb::Background;
      error = Numbers(words, 1, step.numbers);
      if (error.empty() && step.numbers[0] < 0) error = "background needs a time of 0 or more seconds";
    } else if (verb == "clock") {
      step.verb = ScriptStep::Verb::ClockShift;
      // The sign is required, so a bare "25" is refused and cannot be mistaken for a time of day.
      if (words.size() != 2 || (words[1][0] != '+' && words[1][0] != '-')) {
        error = "clock takes a signed number of hours, such as +25 or -2";
      } else {
        // Only a plus is cut off: "+25" is read as "25", while "-2" keeps its minus and moves the
        // clock back.
        std::vector<std::string> number{verb, words[1].substr(words[1][0] == '+' ? 1 : 0)};
        error = Numbers(number, 1, step.numbers);
      }
    } else if (verb == "log") {
      oneWord(ScriptStep::Verb::Log);
    } else if (verb == "ads" || verb == "network") {
      error = ParseAdCommand(words, step);
    } else {
      error = "unknown command \"" + verb + "\"";
    }
    if (!error.empty()) return tp::Fail("line " + std::to_string(lineNo) + ": " + error);
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace app
