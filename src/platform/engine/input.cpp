/*
 * Turns queued input events into state that other code polls. Events wait in one static queue
 * until BeginFrame drains it in arrival order, updating pressed, held and pointer state before
 * passing each event on. Presses last until the next BeginFrame, while held state lasts until a
 * release or Reset.
 */
#include "platform/engine/input.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace tp {

Key KeyFromName(const std::string& raw) {
  std::string name;
  for (char c : raw) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const std::map<std::string, Key> named = {
      {"back", Key::Back}, {"escape", Key::Back}, {"space", Key::Space}, {"return", Key::Return},
      {"enter", Key::Return}, {"backspace", Key::Backspace}, {"tab", Key::Tab}, {"delete", Key::Delete},
      {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down}, {"home", Key::Home},
      {"end", Key::End}, {"minus", Key::Minus}, {"-", Key::Minus}, {"f11", Key::F11}};
  if (auto it = named.find(name); it != named.end()) return it->second;
  // Letters and digits are offsets from Key::A and Key::Num0, so those enum runs must stay
  // contiguous: "d" gives Key::A + 3.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'a'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<Key>(static_cast<int>(Key::Num0) + (name[0] - '0'));
  return Key::Unknown;
}

std::vector<InputEvent>& Input::Queue() {
  static std::vector<InputEvent> queue;
  return queue;
}

void Input::BeginFrame(const std::function<void(const InputEvent&)>& deliver) {
  down_.clear();
  buttonDown_[0] = buttonDown_[1] = false;
  scrolled_ = false;
  // Emptied before the loop, so an event fed by a callback waits for the next frame instead of
  // invalidating this iteration.
  auto events = std::move(Queue());
  Queue().clear();
  for (const InputEvent& e : events) {
    // KeyUp still passes during a capture, so a key held beforehand does not stay stuck in held_.
    if (capture_ && (e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::Text)) {
      auto capture = capture_;  // the capture may clear itself
      if (e.type == InputEvent::Type::KeyDown) capture(e.key);
      continue;
    }
    switch (e.type) {
      case InputEvent::Type::KeyDown:
        down_.push_back(e.key);
        // A repeated KeyDown counts as pressed again but is held only once.
        if (!GetKey(e.key)) held_.push_back(e.key);
        break;
      case InputEvent::Type::KeyUp:
        held_.erase(std::remove(held_.begin(), held_.end(), e.key), held_.end());
        break;
      case InputEvent::Type::PointerDown:
        mouse_ = e.screen;
        if (e.button >= 0 && e.button < 2) buttonDown_[e.button] = buttonHeld_[e.button] = true;
        break;
      case InputEvent::Type::PointerMove: mouse_ = e.screen; break;
      case InputEvent::Type::Scroll:
        mouse_ = e.screen;
        scrolled_ = true;
        break;
      case InputEvent::Type::PointerUp:
        mouse_ = e.screen;
        // buttonDown_ stays set, so a press and release within one frame still registers as a
        // press.
        if (e.button >= 0 && e.button < 2) buttonHeld_[e.button] = false;
        break;
      case InputEvent::Type::Text: break;
    }
    if (deliver) deliver(e);
  }
}

void Input::Reset() {
  capture_ = nullptr;
  Queue().clear();
  down_.clear();
  held_.clear();
  buttonDown_[0] = buttonDown_[1] = buttonHeld_[0] = buttonHeld_[1] = false;
  scrolled_ = false;
  mouse_ = {};
}

bool Input::GetKeyDown(Key k) { return std::find(down_.begin(), down_.end(), k) != down_.end(); }
bool Input::GetKey(Key k) { return std::find(held_.begin(), held_.end(), k) != held_.end(); }
// The range test comes first because b indexes a two-element array; -1 or 2 reads as not pressed.
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 2 && buttonDown_[b]; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 2 && buttonHeld_[b]; }

}  // namespace tp
