// Shared fixture for the UI tests: an engine with the event system, and pointer/keyboard helpers in canvas units.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace tp::testing {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    Input::Reset();
    Camera::main().SetWindowSize(720, 1280);
    events = &EventSystem::Install(engine);
  }
  ~UiTest() override { Input::Reset(); }

  GameObject& root() { return engine.persistentRoot(); }

  // An object with a solid Image (a raycast target) at a canvas position.
  static GameObject* Box(GameObject* parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject* o = parent->CreateChild(name);
    o->SetLocalPosition({position.x, position.y, 0});
    o->SetSize(size);
    o->AddComponent<Image>();
    return o;
  }

  void Pointer(InputEvent::Type type, Vec2 canvas, int button = 0) {
    InputEvent e;
    e.type = type;
    e.screen = Camera::main().CanvasToScreen(canvas);
    e.button = button;
    Input::Feed(e);
    engine.Step();
  }
  void Press(Vec2 c) { Pointer(InputEvent::Type::PointerDown, c); }
  void Move(Vec2 c) { Pointer(InputEvent::Type::PointerMove, c); }
  void Release(Vec2 c) { Pointer(InputEvent::Type::PointerUp, c); }
  void Tap(Vec2 c) {
    Press(c);
    Release(c);
  }
  // Press at `from`, move in `steps` even steps to `to` (one frame each), release there.
  void Drag(Vec2 from, Vec2 to, int steps = 5) {
    Press(from);
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Release(to);
  }
  void Type(const std::string& text) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = text;
    Input::Feed(e);
    engine.Step();
  }
  void KeyPress(Key k) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = k;
    Input::Feed(e);
    e.type = InputEvent::Type::KeyUp;
    Input::Feed(e);
    engine.Step();
  }

  Engine engine;
  EventSystem* events = nullptr;
};

}  // namespace tp::testing
