// Pointer and keyboard handler interfaces that components implement to receive UI events.
#pragma once

#include <string>

#include "platform/engine/input.h"
#include "platform/engine/vec.h"

namespace tp {

class GameObject;

struct PointerEventData {
  Vec2 position{};             // screen pixels, y down
  Vec2 canvasPosition{};
  Vec2 pressCanvasPosition{};  // where the press began
  Vec2 delta{};                // canvas units since the previous pointer event
  Vec2 scrollDelta{};          // wheel notches (x right, y away from the player), for OnScroll
  int button = 0;              // 0 primary (finger, left mouse), 1 secondary
  GameObject* pointerPress = nullptr;  // the object that took the press
  GameObject* hit = nullptr;           // the object under the pointer now (topmost raycast target)
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};

// Told when the press ends, or when it turns into a drag (the press is over for a button then).
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};

// A press and release on the same handler that never became a drag.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};

// Told on the press that might become a drag (a scroll view stops gliding here).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

// The mouse wheel turned over this object (or one of its children that does not take it).
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

// Keyboard focus (input fields): typed text and editing keys go to the focused handler.
class IKeyboardFocusHandler {
 public:
  virtual ~IKeyboardFocusHandler() = default;
  virtual void OnFocus() = 0;
  virtual void OnBlur() = 0;
  virtual void OnTextInput(const std::string& utf8) = 0;
  virtual void OnKey(Key key) = 0;
};

}  // namespace tp
