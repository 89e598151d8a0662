// InputField: filtering, editing keys, focus and the caret.
#include "platform/ui/input_field.h"

#include <SDL.h>

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace tp {

// Holds a one-line text and its focus state, and keeps the label, placeholder and caret in step
// with them. Typing, backspace and the setters go through SetText, which filters, stores,
// refreshes the visuals and then notifies. Refused characters do not count towards the limit: an
// integer field with limit 3 turns "12a34" into "123". Focus requests are routed through the event
// system when there is one, else made directly.
std::string InputField::Filter(const std::string& text) const {
  std::string out;
  size_t count = 0;
  for (const std::string& ch : utf8::Split(text)) {
    if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
    unsigned char c = static_cast<unsigned char>(ch[0]);
    bool ok = true;
    if (contentType_ == ContentType::IntegerNumber) ok = (c >= '0' && c <= '9') || (c == '-' && out.empty());
    else ok = !(ch.size() == 1 && (c < 0x20 || c == 0x7F));  // one line: no control characters
    if (!ok) continue;
    out += ch;
    ++count;
  }
  return out;
}

void InputField::SetText(std::string text, bool notify) {
  std::string filtered = Filter(text);
  if (filtered == text_) return;
  text_ = std::move(filtered);
  Refresh();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = Handle<Text>(text);
  // The caret is a child of the old label, so it goes; PlaceCaret makes a new one under the new
  // label once the field is focused.
  if (GameObject* caret = caret_.get()) Destroy(caret);
  caret_.reset();
  Refresh();
}

void InputField::SetPlaceholder(GameObject* placeholder) {
  placeholder_ = Handle<GameObject>(placeholder);
  Refresh();
}

void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  // Runs the present text through the new rule; onValueChanged fires only if that alters it.
  SetText(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  SetText(text_);
}

void InputField::Refresh() {
  if (Text* t = textComponent_.get()) t->SetText(text_);
  if (GameObject* p = placeholder_.get()) p->SetActive(text_.empty());
  PlaceCaret();
}

void InputField::PlaceCaret() {
  Text* t = textComponent_.get();
  if (!t || !focused_) {
    if (GameObject* c = caret_.get()) c->SetActive(false);
    return;
  }
  GameObject* caret = caret_.get();
  if (!caret) {
    caret = t->gameObject()->CreateChild("Caret");
    auto* image = caret->AddComponent<Image>();
    // Otherwise the caret would take taps meant for what lies under it.
    image->SetRaycastTarget(false);
    caret_ = Handle<GameObject>(caret);
  }
  if (auto* image = caret->GetComponent<Image>()) image->SetColor(t->color());
  Vec2 end = t->EndOfTextPosition();
  caret->SetSize({std::max(2.0f, t->fontSize() / 14), t->lineHeight() * 0.9f});
  caret->SetLocalPosition({end.x + 1, end.y, 0});
  // Visible in the first half of each period: blink_ at 1.3 leaves 0.24, below 0.53, so the caret
  // shows.
  caret->SetActive(std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod / 2);
}

void InputField::ActivateInputField() {
  if (EventSystem* es = EventSystem::current()) es->SetFocus(this);
  else OnFocus();
}

void InputField::DeactivateInputField() {
  EventSystem* es = EventSystem::current();
  if (es && es->focused() == this) es->SetFocus(nullptr);
  else if (focused_) OnBlur();
}

void InputField::OnFocus() {
  if (!IsInteractable()) {
    if (EventSystem* es = EventSystem::current(); es && es->focused() == this) es->SetFocus(nullptr);
    return;
  }
  if (focused_) return;
  focused_ = true;
  blink_ = 0;
  SDL_StartTextInput();  // the on-screen keyboard on phones
  PlaceCaret();
}

void InputField::OnBlur() {
  if (!focused_) return;
  // Cleared first, so that PlaceCaret hides the caret and a nested OnBlur from an onEndEdit
  // listener returns early.
  focused_ = false;
  SDL_StopTextInput();
  PlaceCaret();
  onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
  if (!focused_) return;
  blink_ = 0;
  SetText(text_ + utf8);
  // SetText skips Refresh when the filter refuses the input, so the caret is placed here to show
  // the reset blink.
  PlaceCaret();
}

void InputField::OnKey(Key key) {
  if (!focused_) return;
  if (key == Key::Backspace && !text_.empty()) {
    std::string shorter = text_;
    utf8::PopBack(shorter);
    blink_ = 0;
    SetText(shorter);
  } else if (key == Key::Return) {
    DeactivateInputField();
  }
}

void InputField::Update() {
  if (!focused_) return;
  blink_ += Time::unscaledDeltaTime();
  PlaceCaret();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // A disabled field must not keep the focus; an edit in progress ends here and onEndEdit fires.
  DeactivateInputField();
}

}  // namespace tp
