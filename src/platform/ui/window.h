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

  // true: the game left the player: the app went to the background, the window was minimised or lost the
  // focus, or the page was hidden; false: it is back in front of the player.
  Event<bool> onBackground;
  // Reports leaving (true) or coming back, once per change. Also for a page being hidden, which must be heard
  // at once: a hidden page runs no more frames to read its events in.
  void Background(bool inBackground);

  void SetFullScreen(bool on);
  bool isFullScreen() const { return fullScreen_; }
  void Minimize();
  // Keeps the screen from dimming or locking while true.
  void KeepAwake(bool on);

 private:
  Vec2 MouseToPixels(int x, int y) const;

  Renderer& renderer_;
  bool fullScreen_ = false;
  bool inBackground_ = false;
  bool fingerDown_ = false;
  long long finger_ = 0;  // the finger that drives the pointer; other fingers are ignored
};

// The key for an SDL key code or scan code (Escape and the Android back key are Key::Back).
Key KeyFromSdl(int keycode, int scancode);

}  // namespace tp
