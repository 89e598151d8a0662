// EventSystem: hit testing over the drawn tree and the press / click / drag state of the one pointer.
#include "platform/ui/event_system.h"

#include <cmath>
#include <memory>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"

namespace tp {
namespace {

// The nearest active, enabled component on `o` or its ancestors that implements T.
template <class T>
Component* FindHandler(GameObject* o) {
  // The search starts at `o` itself, and a null `o` gives nullptr, so a press on empty space
  // simply finds no handlers. Within one object the first matching component wins.
  for (; o; o = o->parent())
    for (const auto& c : o->components())
      if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) return c.get();
  return nullptr;
}

// One of the three drag interfaces is enough to be chosen; Send later skips the calls the
// component does not implement.
Component* FindDragHandler(GameObject* o) {
  for (; o; o = o->parent())
    for (const auto& c : o->components()) {
      Component* k = c.get();
      bool drags = dynamic_cast<IDragHandler*>(k) || dynamic_cast<IBeginDragHandler*>(k) ||
                   dynamic_cast<IEndDragHandler*>(k);
      if (drags && k->isActiveAndEnabled()) return k;
    }
  return nullptr;
}

// Calls `fn` on the handle's component when it is alive, active and implements T.
template <class T, class Fn>
void Send(const Handle<Component>& h, Fn fn) {
  // Looked up afresh for each call, because an earlier callback of the same event may have
  // destroyed or disabled the component.
  Component* c = h.get();
  if (!c || !c->isActiveAndEnabled()) return;
  if (T* t = dynamic_cast<T*>(c)) fn(*t);
}

// Looks at this object only; RaycastTree extends the effect to the subtree by not descending into
// it.
bool BlocksNothing(const GameObject* o) {
  for (const auto& c : o->components())
    if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->blocksRaycasts()) return true;
  return false;
}

// Walks children before the object's own graphics, and both from last to first, so the first match
// is the topmost one. An inactive, dying or non-blocking object hides its whole subtree from the
// search.
Graphic* RaycastTree(GameObject* o, Vec2 p) {
  if (!o->activeSelf() || o->pendingDestroy() || BlocksNothing(o)) return nullptr;
  // Outside an enabled mask nothing below can be hit, even where a child reaches past the mask's
  // edge.
  if (auto* mask = o->GetComponent<RectMask>(); mask && mask->enabled() && !mask->ContainsCanvasPoint(p)) return nullptr;
  const auto& children = o->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (Graphic* g = RaycastTree(it->get(), p)) return g;
  const auto& comps = o->components();
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
    auto* g = dynamic_cast<Graphic*>(it->get());
    if (g && g->isActiveAndEnabled() && g->raycastTarget() && g->ContainsCanvasPoint(p)) return g;
  }
  return nullptr;
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

EventSystem& EventSystem::Install(Engine& engine) {
  // A repeated call for the same engine returns the existing system, so input is not delivered
  // twice a frame.
  if (current_ && &current_->engine_ == &engine) return *current_;
  auto system = std::make_shared<EventSystem>(engine);
  EventSystem* raw = system.get();
  // The engine's system list owns the event system, so it lives exactly as long as the engine.
  engine.AddSystem(FramePhase::Input, [system] {
    Input::BeginFrame([&](const InputEvent& e) { system->Deliver(e); });
  });
  return *raw;
}

EventSystem::EventSystem(Engine& engine) : engine_(engine) { current_ = this; }

EventSystem::~EventSystem() {
  // An older system going away must not clear the pointer to a newer one.
  if (current_ == this) current_ = nullptr;
}

Graphic* EventSystem::Raycast(Vec2 canvas) const {
  // The persistent root is tried first, so its graphics take the hit over anything in the scene.
  if (Graphic* g = RaycastTree(&engine_.persistentRoot(), canvas)) return g;
  if (GameObject* scene = engine_.scenes().activeRoot()) return RaycastTree(scene, canvas);
  return nullptr;
}

IKeyboardFocusHandler* EventSystem::focused() const {
  Component* c = focus_.get();
  // A disabled component gets no keys, but focus_ is kept, so typing reaches it again if it is
  // re-enabled while still focused.
  return c && c->isActiveAndEnabled() ? dynamic_cast<IKeyboardFocusHandler*>(c) : nullptr;
}

void EventSystem::SetFocus(IKeyboardFocusHandler* handler) {
  Component* next = dynamic_cast<Component*>(handler);
  Component* now = focus_.get();
  if (next == now) return;
  // Stored before OnBlur runs, so that callback already sees the new focus and may move it again.
  focus_ = Handle<Component>(next);
  if (auto* old = dynamic_cast<IKeyboardFocusHandler*>(now)) old->OnBlur();
  // Skipped when OnBlur moved the focus elsewhere or the new component is gone; `handler` could
  // then be stale.
  if (handler && focus_.get() == next) handler->OnFocus();
}

void EventSystem::Fill(PointerEventData& d, const InputEvent& e, GameObject* hit) {
  d.position = e.screen;
  d.canvasPosition = Camera::main().ScreenToCanvas(e.screen);
  d.pressCanvasPosition = pressCanvas_;
  d.delta = d.canvasPosition - lastCanvas_;
  d.button = button_;
  // Once a drag has begun pressHandler_ is empty, so this falls back to the object that would have
  // taken the click.
  d.pointerPress = pressHandler_ ? pressHandler_->gameObject() : (clickHandler_ ? clickHandler_->gameObject() : nullptr);
  d.hit = hit;
  d.dragging = dragging_;
}

void EventSystem::Deliver(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PointerDown: PointerDown(e); break;
    case InputEvent::Type::PointerMove: PointerMove(e); break;
    case InputEvent::Type::PointerUp: PointerUp(e); break;
    case InputEvent::Type::Scroll: Scroll(e); break;
    case InputEvent::Type::Text:
      if (IKeyboardFocusHandler* f = focused()) f->OnTextInput(e.text);
      break;
    case InputEvent::Type::KeyDown:
      if (IKeyboardFocusHandler* f = focused()) f->OnKey(e.key);
      break;
    case InputEvent::Type::KeyUp: break;
  }
}

void EventSystem::PointerDown(const InputEvent& e) {
  if (pressed_) return;  // one pointer at a time; a second button or finger is ignored
  pressed_ = true;
  dragging_ = false;
  clickCancelled_ = false;
  button_ = e.button;
  // Setting both points makes the delta of the press itself zero and measures the first move from
  // here.
  pressCanvas_ = lastCanvas_ = Camera::main().ScreenToCanvas(e.screen);
  Graphic* g = Raycast(pressCanvas_);
  GameObject* hit = g ? g->gameObject() : nullptr;
  pressHit_ = Handle<GameObject>(hit);

  // Focus moves before the press is delivered. Pressing where no focus handler is found passes
  // null and so takes the focus away.
  SetFocus(dynamic_cast<IKeyboardFocusHandler*>(FindHandler<IKeyboardFocusHandler>(hit)));

  // The three handlers are searched for separately, so a press on a button inside a scroll view
  // can press the button and still drag the view. They are kept until release, wherever the
  // pointer goes meanwhile.
  pressHandler_ = Handle<Component>(FindHandler<IPointerDownHandler>(hit));
  clickHandler_ = Handle<Component>(FindHandler<IPointerClickHandler>(hit));
  dragHandler_ = Handle<Component>(FindDragHandler(hit));
  PointerEventData d;
  Fill(d, e, hit);
  Send<IPointerDownHandler>(pressHandler_, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  Send<IInitializePotentialDragHandler>(dragHandler_,
                                        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::PointerMove(const InputEvent& e) {
  if (!pressed_) return;
  Vec2 canvas = Camera::main().ScreenToCanvas(e.screen);
  if (canvas == lastCanvas_) return;
  // Moves do no hit test, so `hit` is null in the drag events and is filled again only at release.
  GameObject* hit = nullptr;
  // A distance of exactly the threshold still counts as a press.
  if (!dragging_ && Distance(canvas, pressCanvas_) > kDragThreshold) {
    dragging_ = true;
    clickCancelled_ = true;  // a drag never also clicks
    PointerEventData d;
    Fill(d, e, hit);
    // The press is over for whatever took it (a button lets go of its pressed look).
    Send<IPointerUpHandler>(pressHandler_, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Emptied so the release does not send a second OnPointerUp.
    pressHandler_.reset();
    // OnBeginDrag gets no movement because OnDrag follows in this same call with the full step:
    // from x = 6 to x = 12 the drag handler receives 6 once, not twice.
    d.delta = {};
    Send<IBeginDragHandler>(dragHandler_, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
  }
  if (dragging_) {
    PointerEventData d;
    Fill(d, e, hit);
    Send<IDragHandler>(dragHandler_, [&](IDragHandler& h) { h.OnDrag(d); });
  }
  // Updated last, since Fill takes the delta from the previous point.
  lastCanvas_ = canvas;
}

// The wheel goes to the nearest scroll handler under the pointer, pressed or not; a drag in progress keeps it.
void EventSystem::Scroll(const InputEvent& e) {
  if (dragging_) return;
  const Vec2 canvas = Camera::main().ScreenToCanvas(e.screen);
  Graphic* g = Raycast(canvas);
  GameObject* hit = g ? g->gameObject() : nullptr;
  Handle<Component> handler(FindHandler<IScrollHandler>(hit));
  PointerEventData d;
  // Filled by hand, since Fill would bring in the button and press point of a press that has
  // nothing to do with the wheel.
  d.position = e.screen;
  d.canvasPosition = canvas;
  d.hit = hit;
  d.scrollDelta = e.scroll;
  Send<IScrollHandler>(handler, [&](IScrollHandler& h) { h.OnScroll(d); });
}

void EventSystem::PointerUp(const InputEvent& e) {
  // Letting go of another button leaves the current press running.
  if (!pressed_ || e.button != button_) return;
  PointerMove(e);  // the release point counts as a move first, so a fast flick still drags
  Vec2 canvas = Camera::main().ScreenToCanvas(e.screen);
  Graphic* g = Raycast(canvas);
  GameObject* hit = g ? g->gameObject() : nullptr;
  PointerEventData d;
  // PointerMove has already brought lastCanvas_ to this point, so the delta here is zero.
  Fill(d, e, hit);
  if (dragging_) {
    Send<IEndDragHandler>(dragHandler_, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  } else {
    Send<IPointerUpHandler>(pressHandler_, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    Component* clickAtRelease = FindHandler<IPointerClickHandler>(hit);
    // A click needs the same component at press and release, not the same graphic: pressing a
    // button's label and releasing on its background still clicks. The search runs after
    // OnPointerUp, so a handler disabled there is not clicked.
    if (!clickCancelled_ && clickAtRelease && clickHandler_.get() == clickAtRelease)
      Send<IPointerClickHandler>(clickHandler_, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  // The press state is cleared before the waiting actions run, so a WhenReleased call made inside
  // one of them runs at once instead of being queued.
  pressed_ = dragging_ = false;
  pressHit_.reset();
  pressHandler_.reset();
  clickHandler_.reset();
  dragHandler_.reset();
  // Moved into a local, so the member list is already empty while the actions run.
  auto actions = std::move(whenReleased_);
  whenReleased_.clear();
  for (auto& action : actions) action();
}

void EventSystem::WhenReleased(std::function<void()> action) {
  // With no press in progress there is nothing to wait for, so the action runs inside this call.
  if (!pressed_) action();
  else whenReleased_.push_back(std::move(action));
}

}  // namespace tp
