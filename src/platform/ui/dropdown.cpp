// Dropdown: the caption and the list built on opening under the scene root, topmost.
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace tp {
namespace {

// Keeps the chosen option and builds its list only while open. Show creates a large blocker and
// then the list under the topmost object, with one button per option inside a scrolling viewport;
// Hide destroys both, so the next opening builds them afresh from the current options and style.
// The option buttons and the blocker reach the dropdown through checked handles, and list_ doubles
// as the open flag.
constexpr float kPadding = 8;
constexpr float kGap = 4;

// Swallows the press outside the open list and closes it.
class DropdownBlocker : public Component, public IPointerDownHandler {
 public:
  explicit DropdownBlocker(Dropdown* owner) : owner_(owner) {}
  void OnPointerDown(PointerEventData&) override {
    if (Dropdown* d = owner_.get()) d->Hide();
  }

 private:
  Handle<Dropdown> owner_;
};

// Climbs to the scene root, or to the last ancestor when there is none on the way; `o` must not be
// null.
GameObject* TopOf(GameObject* o) {
  while (o->parent() && !o->isSceneRoot()) o = o->parent();
  return o;
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  if (value_ < 0 || value_ >= static_cast<int>(options_.size())) value_ = 0;
  // An open list still shows the old options and its buttons carry old indexes, so it is closed
  // and not updated.
  if (isOpen()) Hide();
  ShowCaption();
}

void Dropdown::SetValue(int value, bool notify) {
  // Picking the option already chosen also ends here, so it raises no notice.
  if (value < 0 || value >= static_cast<int>(options_.size()) || value == value_) return;
  value_ = value;
  // The caption changes before the notice, so listeners find value and text in step.
  ShowCaption();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* caption) {
  caption_ = Handle<Text>(caption);
  ShowCaption();
}

void Dropdown::ShowCaption() {
  // With no options value_ is 0 and still out of range, hence the check; the caption is then
  // blank.
  if (Text* t = caption_.get())
    t->SetText(value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(value_)] : "");
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != 0 || !IsInteractable()) return;
  if (isOpen()) Hide();
  else Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list hangs under the root and not under this object, so it would otherwise stay on screen.
  Hide();
}

void Dropdown::Show() {
  if (isOpen() || options_.empty() || !gameObject()) return;
  GameObject* self = gameObject();
  GameObject* root = TopOf(self);

  // Where the dropdown is on the canvas.
  Affine m = self->WorldMatrix();
  Vec2 r0 = self->RectMin(), r1 = r0 + self->size();
  Vec2 a = m.Apply(r0), b = m.Apply(r1);
  // Min and max put the corners in order even when the matrix flips an axis.
  Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};

  const int count = static_cast<int>(options_.size());
  // The inner max keeps the upper bound at 1 or more, as clamp needs a low bound no greater than
  // the high one. With a limit of 6, 10 options show 6 rows and 3 options show 3.
  const int visible = std::clamp(count, 1, std::max(1, style_.maxVisibleItems));
  const float width = hi.x - lo.x;
  const float viewHeight = style_.itemHeight * static_cast<float>(visible);
  const float height = viewHeight + 2 * kPadding;

  // Created before the list: hit testing tries later children first, so the list gets presses
  // inside it and the blocker the rest.
  GameObject* blocker = root->CreateChild("Dropdown Blocker");
  blocker->SetSize({Camera::kCanvasWidth * 4, Camera::kCanvasHeight * 4});
  blocker->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  blocker->AddComponent<DropdownBlocker>(this);
  blocker_ = Handle<GameObject>(blocker);

  GameObject* list = root->CreateChild("Dropdown List");
  list->SetSize({width, height});
  // Below the dropdown, or above it when the canvas ends first.
  float centerY = lo.y - kGap - height / 2;
  // The canvas origin is its centre, with y up. Six rows of 64 give a height of 400 with padding;
  // a dropdown whose bottom is at -100 puts the list's centre at -304 and its lower edge at -504,
  // which is compared with the canvas bottom.
  if (centerY - height / 2 < -Camera::kCanvasHeight / 2) centerY = hi.y + kGap + height / 2;
  list->SetLocalPosition({(lo.x + hi.x) / 2, centerY, 0});
  auto* panel = list->AddComponent<Image>();
  panel->SetSprite(style_.panelSprite);
  panel->SetType(Image::Type::Sliced);
  panel->SetColor(style_.panelSprite ? Color{1, 1, 1, 1} : style_.panelColor);
  list_ = Handle<GameObject>(list);

  GameObject* viewport = list->CreateChild("Viewport");
  viewport->SetSize({width - 2 * kPadding, viewHeight});
  auto* scroll = viewport->AddComponent<ScrollRect>();
  GameObject* content = viewport->CreateChild("Content");
  content->SetPivot({0.5f, 1});
  content->SetSize({width - 2 * kPadding, style_.itemHeight * static_cast<float>(count)});
  content->SetAnchored({0.5f, 1});
  scroll->SetContent(content);

  for (int i = 0; i < count; ++i) {
    GameObject* item = content->CreateChild("Item " + std::to_string(i));
    item->SetSize({width - 2 * kPadding, style_.itemHeight});
    // Rows run down from the content's top pivot: at height 64, item 0 sits at -32 and item 1 at
    // -96.
    item->SetLocalPosition({0, -style_.itemHeight * (static_cast<float>(i) + 0.5f), 0});
    Color back = style_.selectedColor;
    if (i != value_) back.a = 0;
    item->AddComponent<Image>()->SetColor(back);
    auto* button = item->AddComponent<Button>();
    button->SetPressScale(1);
    // The listener outlives this call, so it holds a checked handle and not a bare `this`.
    Handle<Dropdown> self_handle(this);
    button->onClick.AddListener([self_handle, i] {
      if (Dropdown* d = self_handle.get()) {
        d->SetValue(i);
        d->Hide();
      }
    });
    GameObject* label = item->CreateChild("Text");
    label->SetSize({width - 2 * kPadding - 32, style_.itemHeight});
    auto* text = label->AddComponent<Text>();
    text->SetText(options_[static_cast<size_t>(i)]);
    text->SetFontSize(style_.fontSize);
    text->SetColor(style_.textColor);
    text->SetWrap(false);
    text->SetAlignment(Text::HAlign::Left, Text::VAlign::Middle);
  }

  // Open with the chosen option in view, near the middle.
  if (count > visible) {
    float range = style_.itemHeight * static_cast<float>(count - visible);
    // Ten rows of 64 with 6 visible give a range of 256. Value 5 gives 64 * (5 - 2.5) = 160, so
    // the position is 1 - 160/256 = 0.375; value 0 gives -160, clamped to 0, so the position is 1,
    // the top.
    float offset = style_.itemHeight * (static_cast<float>(value_) - static_cast<float>(visible - 1) / 2);
    scroll->SetVerticalNormalizedPosition(1 - std::clamp(offset, 0.0f, range) / range);
  }
}

void Dropdown::Hide() {
  if (GameObject* l = list_.get()) Destroy(l);
  if (GameObject* b = blocker_.get()) Destroy(b);
  // Reset at once, so isOpen() is false from here on, whenever the objects themselves go away.
  // Calling Hide on a closed dropdown does nothing.
  list_.reset();
  blocker_.reset();
}

}  // namespace tp
