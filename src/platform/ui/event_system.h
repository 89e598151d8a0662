// EventSystem: turns the frame's input events into pointer, drag and keyboard events on UI components.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/input.h"
#include "platform/ui/event_handlers.h"

namespace tp {

class Engine;
class GameObject;
class Graphic;

class EventSystem {
 public:
  // A drag starts once the pointer has moved this far from the press (canvas units).
  static constexpr float kDragThreshold = 10;

  // Creates the event system of `engine` and adds its Input-phase system; it lives as long as the engine.
  static EventSystem& Install(Engine& engine);
  static EventSystem* current() { return current_; }

  explicit EventSystem(Engine& engine);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // Hands one input event to the UI (the Input phase calls this for each queued event).
  void Deliver(const InputEvent& e);

  // The topmost raycast target under a canvas point: the persistent root over the active scene, later
  // siblings over earlier ones, children over parents. nullptr when nothing takes touches there.
  Graphic* Raycast(Vec2 canvas) const;

  // Keyboard focus; giving it to another handler (or none) blurs the previous one.
  void SetFocus(IKeyboardFocusHandler* handler);
  IKeyboardFocusHandler* focused() const;

  bool isPressed() const { return pressed_; }
  bool isDragging() const { return dragging_; }
  // Runs `action` once the pointer is up: at once when it is, else right after the press in progress ends (its
  // click or drag delivered). For changes that would move the screen under a finger that is down.
  void WhenReleased(std::function<void()> action);

 private:
  void PointerDown(const InputEvent& e);
  void PointerMove(const InputEvent& e);
  void PointerUp(const InputEvent& e);
  void Scroll(const InputEvent& e);
  void Fill(PointerEventData& data, const InputEvent& e, GameObject* hit);

  static inline EventSystem* current_ = nullptr;

  Engine& engine_;
  bool pressed_ = false;
  bool dragging_ = false;
  bool clickCancelled_ = false;
  int button_ = 0;
  Vec2 pressCanvas_{}, lastCanvas_{};
  Handle<GameObject> pressHit_;
  Handle<Component> pressHandler_;  // took OnPointerDown (and will get OnPointerUp)
  Handle<Component> clickHandler_;
  Handle<Component> dragHandler_;
  Handle<Component> focus_;
  std::vector<std::function<void()>> whenReleased_;
};

}  // namespace tp
