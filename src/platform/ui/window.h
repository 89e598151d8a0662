// Window: the desktop / phone window of a windowed Renderer: SDL events into tp::Input (one pointer stream from
// mouse or touch), resizes into the camera, background notices, and window controls.
#pragma once

#include "platform/engine/event.h"
#include "platform/engine/input.h"

union SDL_Event;

namespace tp {

class Renderer;

class Window {
 public:
  explicit Window(Renderer& renderer);

  // Handles every pending SDL event; false once the user asked to quit.
  bool PollEvents();
  // One event (PollEvents calls this); false for a quit request.
  bool HandleEvent(const SDL_Event& e);

  // true: the game is no longer in front of the player (the app went to the background, or the window was
  // minimised, hidden or lost the focus: any one of them); false: it is back in front.
  Event<bool> onBackground;

  void SetFullScreen(bool on);
  bool isFullScreen() const { return fullScreen_; }
  void Minimize();
  // Keeps the screen from dimming or locking while true.
  void KeepAwake(bool on);

 private:
  // Why the game may be out of sight; each comes and goes with its own pair of events.
  enum Away : unsigned { kAppInBackground = 1, kMinimized = 2, kHidden = 4, kUnfocused = 8 };

  Vec2 MouseToPixels(int x, int y) const;
  void SetAway(Away reason, bool on);

  Renderer& renderer_;
  bool fullScreen_ = false;
  unsigned away_ = 0;  // Away bits
  bool inBackground_ = false;
  bool fingerDown_ = false;
  long long finger_ = 0;  // the finger that drives the pointer; other fingers are ignored
};

// The key for an SDL key code or scan code (Escape and the Android back key are Key::Back).
Key KeyFromSdl(int keycode, int scancode);

}  // namespace tp
