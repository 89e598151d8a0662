// Input state: a queue of events fed by the window (or the harness) and the per-frame key and pointer queries.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/vec.h"

namespace tp {

enum class Key {
  Unknown, Back, Space, Return, Backspace, Tab, Delete, Left, Right, Up, Down, Home, End,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Minus, F11,
};

// Key names as the harness writes them ("back", "space", "d", "f11"); Unknown for anything else.
Key KeyFromName(const std::string& name);

struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Scroll, KeyDown, KeyUp, Text };
  Type type = Type::PointerMove;
  Vec2 screen{};      // pixels, y down, for pointer and wheel events
  Vec2 scroll{};      // wheel notches: x to the right, y away from the player
  int button = 0;     // 0 primary (finger, left mouse), 1 secondary (right mouse)
  Key key = Key::Unknown;
  std::string text;   // typed text
};

class Input {
 public:
  static void Feed(const InputEvent& e) { Queue().push_back(e); }
  // Events fed and not yet applied by a frame.
  static bool Pending() { return !Queue().empty(); }

  // Applies the queued events for this frame and hands each to `deliver` (the UI event system).
  static void BeginFrame(const std::function<void(const InputEvent&)>& deliver);
  static void Reset();
  // While set, key presses and typed text go to `capture` alone (a full-screen ad over the game): the game
  // sees no key down and the event system gets no key event. Empty gives keys back to the game.
  static void SetKeyCapture(std::function<void(Key)> capture) { capture_ = std::move(capture); }

  static bool GetKeyDown(Key k);  // pressed during this frame
  static bool GetKey(Key k);      // held
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  // A pointer press, a key press or a wheel notch during this frame: the player is there.
  static bool GetAnyDown() { return buttonDown_[0] || buttonDown_[1] || !down_.empty() || scrolled_; }
  static Vec2 mousePosition() { return mouse_; }  // pixels, y down

 private:
  static std::vector<InputEvent>& Queue();
  static inline Vec2 mouse_{};
  static inline std::function<void(Key)> capture_;
  static inline std::vector<Key> down_, held_;
  static inline bool buttonDown_[2] = {false, false}, buttonHeld_[2] = {false, false};
  static inline bool scrolled_ = false;
};

}  // namespace tp
