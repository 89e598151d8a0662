// ScrollRect: bounds of content against viewport, drag, glide and the normalized position.
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/ui/rect_mask.h"

namespace tp {
namespace {

// An axis slower than this is set to zero, since decay by a factor alone never quite gets there.
constexpr float kStopSpeed = 1;  // canvas units per second

}  // namespace

void ScrollRect::Awake() {
  // A viewport chosen before this runs is kept.
  if (!viewport_) SetViewport(gameObject());
}

void ScrollRect::SetViewport(GameObject* viewport) {
  viewport_ = Handle<GameObject>(viewport);
  // A mask already on the object is reused, so setting the same viewport again adds no second one.
  if (viewport && !viewport->GetComponent<RectMask>()) viewport->AddComponent<RectMask>();
}

GameObject* ScrollRect::viewport() const { return viewport_ ? viewport_.get() : gameObject(); }

void ScrollRect::SetContent(GameObject* content) {
  content_ = Handle<GameObject>(content);
  // The glide belonged to the previous content.
  velocity_ = {};
}

// Boxes the content's four corners after mapping them into the viewport's frame, so turned or
// scaled content is measured too. Without content all bounds are zero, which Overflow answers with
// no correction.
ScrollRect::Bounds ScrollRect::Measure() const {
  Bounds b{};
  GameObject* view = viewport();
  GameObject* content = content_.get();
  if (!view || !content) return b;
  b.viewMin = view->RectMin();
  b.viewMax = b.viewMin + view->size();
  Affine toView = view->WorldMatrix().Inverse() * content->WorldMatrix();
  Vec2 r0 = content->RectMin(), r1 = r0 + content->size();
  Vec2 corners[4] = {toView.Apply(r0), toView.Apply({r1.x, r0.y}), toView.Apply(r1), toView.Apply({r0.x, r1.y})};
  b.contentMin = b.contentMax = corners[0];
  for (Vec2 c : corners) {
    b.contentMin = {std::min(b.contentMin.x, c.x), std::min(b.contentMin.y, c.y)};
    b.contentMax = {std::max(b.contentMax.x, c.x), std::max(b.contentMax.y, c.y)};
  }
  return b;
}

// Content that fits is pinned to the left and top; larger content may leave no gap at either edge.
// With a view of 0..100 and content at -150..50 in y, the top gap gives a fix of 50, ending at
// -100..100.
Vec2 ScrollRect::Overflow(const Bounds& b) const {
  Vec2 fix{};
  if (horizontal_) {
    if (b.contentMax.x - b.contentMin.x <= b.viewMax.x - b.viewMin.x) fix.x = b.viewMin.x - b.contentMin.x;
    else if (b.contentMin.x > b.viewMin.x) fix.x = b.viewMin.x - b.contentMin.x;
    else if (b.contentMax.x < b.viewMax.x) fix.x = b.viewMax.x - b.contentMax.x;
  }
  if (vertical_) {
    // Content shorter than the viewport sits at its top.
    if (b.contentMax.y - b.contentMin.y <= b.viewMax.y - b.viewMin.y) fix.y = b.viewMax.y - b.contentMax.y;
    else if (b.contentMax.y < b.viewMax.y) fix.y = b.viewMax.y - b.contentMax.y;
    else if (b.contentMin.y > b.viewMin.y) fix.y = b.viewMin.y - b.contentMin.y;
  }
  return fix;
}

// Tries the move on measured bounds first, then shifts once by the corrected amount. Returns the
// movement really made: asked for 30 with 10 left before the edge, Overflow gives -20 and the
// result is 10.
Vec2 ScrollRect::MoveContent(Vec2 delta) {
  GameObject* content = content_.get();
  GameObject* view = viewport();
  if (!content || !view) return {};
  if (!horizontal_) delta.x = 0;
  if (!vertical_) delta.y = 0;
  Bounds b = Measure();
  b.contentMin = b.contentMin + delta;
  b.contentMax = b.contentMax + delta;
  Vec2 moved = delta + Overflow(b);
  // Rounding leftovers are dropped, so content at rest is not nudged on every Update.
  if (std::abs(moved.x) < 1e-4f && std::abs(moved.y) < 1e-4f) return {};
  Shift(moved);
  return moved;
}

void ScrollRect::Shift(Vec2 delta) {
  GameObject* content = content_.get();
  GameObject* view = viewport();
  if (!content || !view) return;
  // The local position is in the parent's frame, so the vector goes from viewport to canvas to
  // parent; z is kept.
  Vec2 canvas = view->WorldMatrix().ApplyVector(delta);
  Vec2 local = content->parent() ? content->parent()->WorldMatrix().Inverse().ApplyVector(canvas) : canvas;
  Vec3 p = content->localPosition();
  content->SetLocalPosition({p.x + local.x, p.y + local.y, p.z});
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds b = Measure();
  float rangeX = (b.contentMax.x - b.contentMin.x) - (b.viewMax.x - b.viewMin.x);
  float rangeY = (b.contentMax.y - b.contentMin.y) - (b.viewMax.y - b.viewMin.y);
  // An axis without range reports 0 for x and 1 for y, matching the left and top pinning in
  // Overflow.
  float x = rangeX > 0 ? (b.viewMin.x - b.contentMin.x) / rangeX : 0;
  float y = rangeY > 0 ? (b.viewMin.y - b.contentMin.y) / rangeY : 1;
  return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  GameObject* content = content_.get();
  GameObject* view = viewport();
  if (!content || !view) return;
  n = {std::clamp(n.x, 0.0f, 1.0f), std::clamp(n.y, 0.0f, 1.0f)};
  Bounds b = Measure();
  float rangeX = (b.contentMax.x - b.contentMin.x) - (b.viewMax.x - b.viewMin.x);
  float rangeY = (b.contentMax.y - b.contentMin.y) - (b.viewMax.y - b.viewMin.y);
  // Inverts normalizedPosition: for a view of 0..100 and content 200 tall, y = 1 puts the
  // content's bottom at -100 and its top at 100. The axis switches are not consulted here.
  Vec2 delta{rangeX > 0 ? (b.viewMin.x - n.x * rangeX) - b.contentMin.x : 0,
             rangeY > 0 ? (b.viewMin.y - n.y * rangeY) - b.contentMin.y : 0};
  Shift(delta);  // the target is inside the range by construction, on either axis
  velocity_ = {};
  Notify();
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::Notify() {
  Vec2 n = normalizedPosition();
  if (n == lastNotified_) return;
  // Stored before the listeners run, so one that sets the same position again does not recurse.
  // The initial -1, -1 lies outside the clamped range, so the first call notifies.
  lastNotified_ = n;
  onValueChanged.Invoke(n);
}

void ScrollRect::Update() {
  const float dt = Time::unscaledDeltaTime();
  // Also guards the division by dt below.
  if (dt <= 0) return;
  if (dragging_) {
    // The release speed follows the recent drag, smoothed over a few frames.
    Vec2 now = dragMoved_ * (1 / dt);
    // Capped at 1 so that frames longer than 0.1 s do not overshoot the measured speed.
    float k = std::min(1.0f, dt * 10);
    velocity_ = velocity_ + (now - velocity_) * k;
    // Each frame counts its own movement, so holding still before release lets the speed fade.
    dragMoved_ = {};
  } else if (inertia_ && (velocity_.x != 0 || velocity_.y != 0)) {
    // Raising to dt makes the decay independent of frame rate: at 0.135, a speed of 1000 is 135
    // after one second.
    velocity_ = velocity_ * std::pow(decelerationRate_, dt);
    if (std::abs(velocity_.x) < kStopSpeed) velocity_.x = 0;
    if (std::abs(velocity_.y) < kStopSpeed) velocity_.y = 0;
    Vec2 wanted = velocity_ * dt;
    Vec2 moved = MoveContent(wanted);
    // Stop gliding along an axis where an edge was reached.
    if (std::abs(moved.x - wanted.x) > 1e-3f) velocity_.x = 0;
    if (std::abs(moved.y - wanted.y) > 1e-3f) velocity_.y = 0;
  } else {
    MoveContent({});  // content that changed size is put back in bounds
  }
  if (!inertia_ && !dragging_) velocity_ = {};
  Notify();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != 0) return;
  dragging_ = true;
  velocity_ = {};
  dragMoved_ = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_) return;
  GameObject* view = viewport();
  if (!view) return;
  Vec2 delta = view->WorldMatrix().Inverse().ApplyVector(e.delta);
  // Adds the clamped movement, not the pointer's, so pushing against an edge builds up no release
  // speed.
  dragMoved_ = dragMoved_ + MoveContent(delta);
  Notify();
}

// The velocity is left as it is, for Update to glide with.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (dragging_) return;
  // Turning the wheel away from the player shows what lies above (or, scrolling sideways only, to the left):
  // the content moves the other way.
  Vec2 notches = e.scrollDelta;
  // One notch of y = 1 becomes x = -1, hence a delta of +120 that moves the content right.
  if (horizontal_ && !vertical_ && notches.x == 0) notches.x = -notches.y;
  const Vec2 delta{-notches.x * kWheelStep, -notches.y * kWheelStep};
  velocity_ = {};
  MoveContent(delta);
  Notify();
}

}  // namespace tp
