// Window: SDL events become one pointer stream, tp keys and text, camera sizes and background notices.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/ui/image.h"
#include "platform/ui/renderer.h"
#include "platform/ui/window.h"

namespace tp {
namespace {

// Feeds hand-built SDL events to a real Window and checks what reaches the rest of the engine.
// Input events go from HandleEvent into the static Input queue, and Drain takes them out for
// comparison; background changes come through a listener instead. The screenshot test leaves
// events aside and reads back pixels the renderer saved. Input and Camera::main() outlive each
// test, so the fixture resets both, and it skips the tests where no window can be made.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    renderer = Renderer::CreateWindowed("test", 360, 640);
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so no test meets a null
    // window. TearDown still runs, and resetting an empty unique_ptr does nothing.
    if (!renderer) GTEST_SKIP() << "no video driver here";
    window = std::make_unique<Window>(*renderer);
  }
  void TearDown() override {
    // The window was built on a reference to the renderer, so it has to go first.
    window.reset();
    renderer.reset();
    Input::Reset();
    Camera::main().SetWindowSize(720, 1280);
  }
  std::vector<InputEvent> Drain() {
    std::vector<InputEvent> out;
    Input::BeginFrame([&](const InputEvent& e) { out.push_back(e); });
    return out;
  }
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union: motion and button events lay out their fields differently, so the
    // member filled in must match the type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  // SDL gives finger positions as fractions of the window, 0 to 1, not as pixels. The default
  // touch id only has to differ from SDL_MOUSE_TOUCHID, which marks events SDL made from a mouse.
  static SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event KeyEvent(SDL_Keycode sym, SDL_Scancode scan = SDL_SCANCODE_UNKNOWN, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scan;
    e.key.repeat = repeat;
    return e;
  }
  Engine engine;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Window> window;
};

TEST_F(WindowTest, MouseAndTouchMakeOnePointerStream) {
  // HandleEvent must return true for the ignored copies and the second finger too, since false
  // means quit.
  for (const SDL_Event& e : {
           Mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
           Mouse(SDL_MOUSEBUTTONDOWN, 11, 21, SDL_TOUCH_MOUSEID),  // SDL's copy of a touch
           Mouse(SDL_MOUSEMOTION, 30, 40),
           Mouse(SDL_MOUSEBUTTONUP, 30, 40, 0, SDL_BUTTON_RIGHT),
           Finger(SDL_FINGERDOWN, 0.5f, 0.25f),
           Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 2),                  // a second finger
           Finger(SDL_FINGERMOTION, 0.1f, 0.1f, 2),
           Finger(SDL_FINGERUP, 0.5f, 0.5f),
           Finger(SDL_FINGERDOWN, 0.2f, 0.2f, 3, SDL_MOUSE_TOUCHID),  // SDL's copy of a mouse press
       })
    EXPECT_TRUE(window->HandleEvent(e));
  auto events = Drain();
  using T = InputEvent::Type;
  struct Expect {
    T type;
    int button;
    // Nine events leave five: both copies and the two events of finger 2 are dropped. Fractions
    // are scaled to the 360 x 640 window, so (0.5, 0.25) becomes (180, 160). The right mouse
    // button arrives as button 1, the left one and a finger as 0.
    Vec2 screen;
  } expected[] = {{T::PointerDown, 0, {10, 20}}, {T::PointerMove, 0, {30, 40}}, {T::PointerUp, 1, {30, 40}},
                  {T::PointerDown, 0, {180, 160}}, {T::PointerUp, 0, {180, 320}}};
  // A wrong count must stop the test here, because the loop below indexes expected by the number
  // of events received.
  ASSERT_EQ(events.size(), std::size(expected));
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].type, expected[i].type) << i;
    EXPECT_EQ(events[i].button, expected[i].button) << i;
    EXPECT_EQ(events[i].screen, expected[i].screen) << i;
  }
}

TEST_F(WindowTest, MouseWheelArrivesAsScrollAtThePointer) {
  auto wheel = [](float y, Uint32 direction, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    // The whole-number field cuts 1.5 down to 1, so the -1.5 expected below can only come from
    // preciseY.
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    e.wheel.mouseX = 50;
    e.wheel.mouseY = 60;
    return e;
  };
  for (const SDL_Event& e : {wheel(1, SDL_MOUSEWHEEL_NORMAL), wheel(1.5f, SDL_MOUSEWHEEL_FLIPPED),
                             wheel(2, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)})
    EXPECT_TRUE(window->HandleEvent(e));
  auto events = Drain();
  ASSERT_EQ(events.size(), 2u) << "a touch copy is not a wheel";
  EXPECT_EQ(events[0].type, InputEvent::Type::Scroll);
  EXPECT_EQ(events[0].scroll, (Vec2{0, 1}));
  EXPECT_EQ(events[0].screen, (Vec2{50, 60})) << "where the pointer is, as for a press";
  EXPECT_EQ(events[1].scroll, (Vec2{0, -1.5f})) << "a flipped wheel is turned back";
}

TEST_F(WindowTest, KeysTextQuitAndSize) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL's text field is a fixed-size array inside the event, so the UTF-8 bytes are copied in,
  // bounded and terminated.
  SDL_strlcpy(text.text.text, "é", sizeof(text.text.text));
  for (const SDL_Event& e : {KeyEvent(SDLK_ESCAPE), KeyEvent(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK),
                             KeyEvent(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, /*repeat=*/true), KeyEvent(SDLK_d),
                             KeyEvent(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true), KeyEvent(SDLK_F11), text})
    window->HandleEvent(e);
  auto events = Drain();
  std::vector<Key> keys;
  std::string typed;
  for (const InputEvent& e : events) {
    // Other event types are passed over, so this test checks the order of key presses and the
    // text, not the whole stream.
    if (e.type == InputEvent::Type::KeyDown) keys.push_back(e.key);
    if (e.type == InputEvent::Type::Text) typed += e.text;
  }
  EXPECT_EQ(keys, (std::vector<Key>{Key::Back, Key::Back, Key::D, Key::Backspace, Key::F11}))
      << "a held back key does not repeat; a held backspace does";
  EXPECT_EQ(typed, "é");

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(window->HandleEvent(quit));
  // Compared with the renderer's output width and not with 360, since the output may have more
  // pixels than the window has units.
  EXPECT_EQ(Camera::main().windowWidth(), renderer->outputWidth());
}

// Out of sight for any reason is the background, told once; the game is back when the last reason has gone.
TEST_F(WindowTest, BackgroundWhileAnyReasonHolds) {
  auto app = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  };
  auto win = [](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
  };
  // In told, true means gone to the background and false means back. In the hidden page case,
  // losing focus reports true, hiding adds a second reason silently, regaining focus still leaves
  // it hidden, and only being shown reports false. The last case never gets that far, so it
  // expects a single true.
  const struct {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<bool> told;
  } cases[] = {
      {"a phone: the app and its window", {app(SDL_APP_WILLENTERBACKGROUND), win(SDL_WINDOWEVENT_MINIMIZED),
        app(SDL_APP_DIDENTERFOREGROUND), win(SDL_WINDOWEVENT_RESTORED)}, {true, false}},
      {"a desktop window minimised, then maximised", {win(SDL_WINDOWEVENT_FOCUS_LOST),
        win(SDL_WINDOWEVENT_MINIMIZED), win(SDL_WINDOWEVENT_MAXIMIZED), win(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {true, false}},
      {"focus lost and found", {win(SDL_WINDOWEVENT_FOCUS_LOST), win(SDL_WINDOWEVENT_FOCUS_GAINED)}, {true, false}},
      {"a page hidden, focused again before it shows", {win(SDL_WINDOWEVENT_FOCUS_LOST),
        win(SDL_WINDOWEVENT_HIDDEN), win(SDL_WINDOWEVENT_FOCUS_GAINED), win(SDL_WINDOWEVENT_SHOWN)}, {true, false}},
      {"still hidden", {win(SDL_WINDOWEVENT_HIDDEN), win(SDL_WINDOWEVENT_FOCUS_LOST),
        win(SDL_WINDOWEVENT_FOCUS_GAINED)}, {true}},
  };
  for (const auto& c : cases) {
    // A new Window for each case starts with no reasons held, so the case that ends hidden cannot
    // affect another.
    Window fresh(*renderer);
    std::vector<bool> told;
    fresh.onBackground.AddListener([&](bool b) { told.push_back(b); });
    for (const SDL_Event& e : c.events) fresh.HandleEvent(e);
    EXPECT_EQ(told, c.told) << c.what;
  }
}

TEST_F(WindowTest, ScreenshotReadsTheWindowFrame) {
  GameObject* o = engine.persistentRoot().CreateChild("Red");
  // The object covers the full 720 x 1280 canvas, so the centre pixel is red without any layout
  // arithmetic.
  o->SetSize({720, 1280});
  o->AddComponent<Image>()->SetColor(Color::Hex(0xFF0000));
  std::string path = ::testing::TempDir() + "tp_window_shot.png";
  auto err = renderer->SaveScreenshot(path);
  ASSERT_TRUE(err.ok()) << err.error();
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr);
  // A loaded PNG may come in another pixel layout; converting it makes the 32-bit read and the
  // colour mask below valid.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  // The pitch is in bytes and may include padding, so a row is pitch / 4 pixels long, not
  // necessarily the picture's width.
  Uint32 centre = static_cast<Uint32*>(argb->pixels)[(argb->h / 2) * (argb->pitch / 4) + argb->w / 2];
  EXPECT_EQ(centre & 0xFFFFFF, 0xFF0000u);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(shot);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace tp
