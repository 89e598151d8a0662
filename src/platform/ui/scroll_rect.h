// ScrollRect: a viewport that clips its content and lets it be dragged or wheeled, with gliding after release and
// the content kept inside the viewport's bounds.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/handle.h"
#include "platform/ui/event_handlers.h"

namespace tp {

class GameObject;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  // The viewport defaults to this object; it gets a RectMask so the content is clipped to it.
  void SetViewport(GameObject* viewport);
  GameObject* viewport() const;
  void SetContent(GameObject* content);
  GameObject* content() const { return content_.get(); }

  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  void SetVertical(bool on) { vertical_ = on; }

  // Gliding after release; the speed keeps this fraction of itself per second.
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  Vec2 velocity() const { return velocity_; }
  // Canvas units the content moves per wheel notch.
  static constexpr float kWheelStep = 120;
  void StopMovement() { velocity_ = {}; }

  // x: 0 = left edge shown .. 1 = right edge; y: 1 = top shown .. 0 = bottom. Set values are clamped to 0..1.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  Event<Vec2> onValueChanged;

  void Awake() override;
  void Update() override;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 private:
  struct Bounds {
    Vec2 viewMin, viewMax, contentMin, contentMax;  // in the viewport's frame
  };
  Bounds Measure() const;
  // Moves the content by `delta` (viewport frame), keeping it in bounds; returns the movement clamped away.
  Vec2 MoveContent(Vec2 delta);
  // Moves the content by `delta` (viewport frame) as it is.
  void Shift(Vec2 delta);
  // The offset that puts the content back in bounds (zero when it is).
  Vec2 Overflow(const Bounds& b) const;
  void Notify();

  Handle<GameObject> viewport_, content_;
  bool horizontal_ = false, vertical_ = true;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  bool dragging_ = false;
  Vec2 velocity_{};
  Vec2 dragMoved_{};  // content movement since the last frame, for the release speed
  Vec2 lastNotified_{-1, -1};
};

}  // namespace tp
