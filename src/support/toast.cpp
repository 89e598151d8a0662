// Toast: the message queue, the panel that follows the text, and where the panel sits among the buttons.
#include "support/toast.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/ui/animator.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "support/c_extension.h"
#include "support/timer.h"

namespace support {

bool Toast::Show(const std::string& msg, float duration) {
  if (!instance) {
    tp::Log::Error("Toast.ShowMessage \"" + msg + "\": this scene has no toast");
    return false;
  }
  instance->ShowMessage(msg, duration);
  return true;
}

void Toast::ShowMessage(const std::string& msg, float duration) {
  queue.push_back({msg, duration, tp::Time::time()});
  ShowOldest();
}

void Toast::ShowOldest() {
  while (!queue.empty() && !isShowing) {
    AToast next = queue.front();
    queue.pop_front();
    if (next.requestTime < tp::Time::time() - kMaxWait) continue;  // waited too long
    if (!homeKnown_) {
      home_ = gameObject()->localPosition();
      homeKnown_ = true;
    }
    SetChildrenActive(true);
    SetMessage(next.msg);
    if (auto* animator = GetComponent<tp::Animator>()) animator->SetBool("show", true);
    Timer::Schedule(this, next.duration, [this] { Hide(); });
    isShowing = true;
  }
}

void Toast::SetMessage(const std::string& msg) {
  if (!messageTransform) return;
  CExtension::SetText(messageTransform, msg);
  // The text's width is known once it has been laid out; size the panel on the next frame.
  Timer::Schedule(this, 0, [this] {
    auto* text = messageTransform ? messageTransform->GetComponent<tp::Text>() : nullptr;
    if (!text || !backgroundTransform) return;
    backgroundTransform->SetSize({text->preferredWidth() + kPanelPadding, backgroundTransform->size().y});
    PlaceClearOfButtons();
  });
}

void Toast::Hide() {
  if (auto* animator = GetComponent<tp::Animator>()) animator->SetBool("show", false);
  Timer::Schedule(this, kHideTime, [this] { CompleteHiding(); });
}

void Toast::CompleteHiding() {
  SetChildrenActive(false);
  isShowing = false;
  ShowOldest();
}

void Toast::SetChildrenActive(bool active) {
  for (const auto& child : gameObject()->children()) child->SetActive(active);
}

namespace {

struct Box {
  tp::Vec2 min, max;
  bool Overlaps(const Box& o, float margin) const {
    // A hair less than the margin, so a panel placed exactly `margin` away counts as clear.
    const float m = margin - 0.01f;
    return min.x < o.max.x + m && max.x > o.min.x - m && min.y < o.max.y + m && max.y > o.min.y - m;
  }
};

// An object's rect on the canvas, as drawn now.
Box CanvasBox(const tp::GameObject& o) {
  const tp::Affine m = o.WorldMatrix();
  const tp::Vec2 r0 = o.RectMin(), r1 = r0 + o.size();
  Box box{m.Apply(r0), m.Apply(r0)};
  for (tp::Vec2 corner : {m.Apply({r1.x, r0.y}), m.Apply(r1), m.Apply({r0.x, r1.y})}) {
    box.min = {std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)};
    box.max = {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)};
  }
  return box;
}

bool IsInside(const tp::GameObject* o, const tp::GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// Every showing button, switch or field of the screen and of the persistent objects, but none of `except`'s.
std::vector<Box> ButtonBoxes(const tp::GameObject* except) {
  std::vector<Box> boxes;
  tp::Engine* engine = tp::Engine::current();
  if (!engine) return boxes;
  for (tp::GameObject* root : {engine->scenes().activeRoot(), &engine->persistentRoot()}) {
    if (!root) continue;
    for (tp::Selectable* s : root->GetComponentsInChildren<tp::Selectable>())
      if (s->gameObject()->activeInHierarchy() && !IsInside(s->gameObject(), except))
        boxes.push_back(CanvasBox(*s->gameObject()));
  }
  return boxes;
}

}  // namespace

void Toast::PlaceClearOfButtons() {
  tp::GameObject* self = gameObject();
  if (!self->parent() || !backgroundTransform) return;
  const tp::Affine toCanvas = self->parent()->WorldMatrix();
  const tp::Vec2 home = toCanvas.Apply({home_.x, home_.y});
  const tp::Vec2 half{backgroundTransform->size().x / 2 * toCanvas.ScaleX(),
                      backgroundTransform->size().y / 2 * toCanvas.ScaleY()};
  const std::vector<Box> buttons = ButtonBoxes(self);
  auto panelAt = [&](float y) { return Box{{home.x - half.x, y - half.y}, {home.x + half.x, y + half.y}}; };
  auto clear = [&](float y) {
    if (std::abs(y) + half.y > tp::Camera::kCanvasHeight / 2) return false;  // stays on the canvas
    const Box panel = panelAt(y);
    return std::none_of(buttons.begin(), buttons.end(), [&](const Box& b) { return panel.Overlaps(b, kButtonMargin); });
  };
  // The free heights nearest the layout's place lie just above or just below some button.
  std::vector<float> heights{home.y};
  for (const Box& b : buttons) {
    heights.push_back(b.max.y + kButtonMargin + half.y);
    heights.push_back(b.min.y - kButtonMargin - half.y);
  }
  std::stable_sort(heights.begin(), heights.end(),
                   [&](float a, float b) { return std::abs(a - home.y) < std::abs(b - home.y); });
  float y = home.y;
  for (float h : heights)
    if (clear(h)) {
      y = h;
      break;
    }
  const tp::Vec2 local = toCanvas.Inverse().Apply({home.x, y});
  self->SetLocalPosition({local.x, local.y, home_.z});
}

}  // namespace support
