// Window: SDL event translation and window controls.
#include "platform/ui/window.h"

#include <SDL.h>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/ui/renderer.h"

namespace tp {

// Turns SDL events into the engine's own input events and notices. PollEvents drains the queue
// through HandleEvent, which maps keys, scales positions to output pixels and feeds tp::Input.
// Mouse and touch share one pointer stream, so SDL's copies of one as the other are dropped, and a
// single finger drives it at a time. Minimising and app switches meet in Background, which reports
// changes alone.
Key KeyFromSdl(int keycode, int scancode) {
  if (scancode == SDL_SCANCODE_AC_BACK || keycode == SDLK_ESCAPE || keycode == SDLK_AC_BACK) return Key::Back;
  // The offset arithmetic needs Key to list its letters, and likewise its digits, in unbroken
  // ascending order: SDLK_c lies 2 past SDLK_a and gives the key two after Key::A.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
  if (keycode >= SDLK_0 && keycode <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Num0) + (keycode - SDLK_0));
  // SDL numbers the keypad 1 to 9 and then 0, so keypad 0 cannot join this range and has its own
  // case below.
  if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9)
    return static_cast<Key>(static_cast<int>(Key::Num1) + (keycode - SDLK_KP_1));
  switch (keycode) {
    case SDLK_KP_0: return Key::Num0;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return Key::Minus;
    case SDLK_F11: return Key::F11;
    default: return Key::Unknown;
  }
}

Window::Window(Renderer& renderer) : renderer_(renderer) {}

Vec2 Window::MouseToPixels(int x, int y) const {
  // Mouse positions come in window points; drawing may use more pixels (high-density screens).
  int w = 0, h = 0;
  SDL_GetWindowSize(renderer_.sdlWindow(), &w, &h);
  // A window 800 points wide with 1600 output pixels gives a factor of 2, so x = 100 becomes 200.
  // A zero size keeps the factor at 1 instead of dividing by it.
  float sx = w > 0 ? static_cast<float>(renderer_.outputWidth()) / static_cast<float>(w) : 1;
  float sy = h > 0 ? static_cast<float>(renderer_.outputHeight()) / static_cast<float>(h) : 1;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// The one place that decides whether the game is in front: out of sight for any reason is the background, so a
// lost focus pauses as a minimised window or a hidden page does, and the game is back only when every reason
// has gone (phones report both the app's and the window's change).
void Window::SetAway(Away reason, bool on) {
  away_ = on ? away_ | reason : away_ & ~static_cast<unsigned>(reason);
  const bool inBackground = away_ != 0;
  if (inBackground == inBackground_) return;
  inBackground_ = inBackground;
  if (!inBackground) Engine::MarkDirty();
  onBackground.Invoke(inBackground);
}

bool Window::PollEvents() {
  SDL_Event e;
  bool running = true;
  // A quit request does not stop the loop, so events queued behind it are still handled.
  while (SDL_PollEvent(&e))
    if (!HandleEvent(e)) running = false;
  return running;
}

bool Window::HandleEvent(const SDL_Event& e) {
  InputEvent in;
  switch (e.type) {
    case SDL_QUIT: return false;

    // Mouse, but not the copies SDL makes of touches (those arrive below as fingers).
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
      in.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
      in.button = e.button.button == SDL_BUTTON_LEFT ? 0 : 1;
      in.screen = MouseToPixels(e.button.x, e.button.y);
      Input::Feed(in);
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      in.type = InputEvent::Type::PointerMove;
      in.screen = MouseToPixels(e.motion.x, e.motion.y);
      Input::Feed(in);
      break;

    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      in.type = InputEvent::Type::Scroll;
      in.scroll = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
      in.screen = MouseToPixels(e.wheel.mouseX, e.wheel.mouseY);
      Input::Feed(in);
      break;
    }

    // Touches, but not the copies SDL makes of mouse presses.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      if (e.type == SDL_FINGERDOWN) {
        if (fingerDown_) break;
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        in.type = InputEvent::Type::PointerDown;
      } else {
        if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
        in.type = e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp : InputEvent::Type::PointerMove;
        if (e.type == SDL_FINGERUP) fingerDown_ = false;
      }
      // Finger positions are 0..1 of the window.
      in.screen = {e.tfinger.x * static_cast<float>(renderer_.outputWidth()),
                   e.tfinger.y * static_cast<float>(renderer_.outputHeight())};
      Input::Feed(in);
      break;
    }

    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key key = KeyFromSdl(e.key.keysym.sym, e.key.keysym.scancode);
      if (key == Key::Unknown) break;
      // Held keys repeat only for deleting text; a held back key must not close one dialog after another.
      if (e.type == SDL_KEYDOWN && e.key.repeat && key != Key::Backspace) break;
      in.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
      in.key = key;
      Input::Feed(in);
      break;
    }
    case SDL_TEXTINPUT:
      in.type = InputEvent::Type::Text;
      in.text = e.text.text;
      Input::Feed(in);
      break;

    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          renderer_.UpdateOutputSize();  // tells the camera and redraws
          break;
        case SDL_WINDOWEVENT_EXPOSED: Engine::MarkDirty(); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetAway(kMinimized, true); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: SetAway(kMinimized, false); break;
        case SDL_WINDOWEVENT_HIDDEN: SetAway(kHidden, true); break;  // a page: the tab is hidden
        case SDL_WINDOWEVENT_SHOWN: SetAway(kHidden, false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetAway(kUnfocused, true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetAway(kUnfocused, false); break;
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: SetAway(kAppInBackground, true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetAway(kAppInBackground, false); break;
    default: break;
  }
  return true;
}

void Window::SetFullScreen(bool on) {
  // SDL returns 0 on success; after a failure isFullScreen() keeps its former answer.
  if (SDL_SetWindowFullscreen(renderer_.sdlWindow(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullScreen_ = on;
  renderer_.UpdateOutputSize();
}

void Window::Minimize() { SDL_MinimizeWindow(renderer_.sdlWindow()); }


void Window::KeepAwake(bool on) {
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

}  // namespace tp
