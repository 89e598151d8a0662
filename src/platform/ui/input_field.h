// InputField: a one-line text box. A tap focuses it (caret shown, on-screen keyboard asked for); typed text is
// filtered by the content type and the character limit; Return or losing focus ends the edit.
#pragma once

#include <string>

#include "platform/engine/event.h"
#include "platform/engine/handle.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/selectable.h"

namespace tp {

class GameObject;
class Image;
class Text;

class InputField : public Selectable, public IKeyboardFocusHandler {
 public:
  enum class ContentType { Standard, IntegerNumber };
  static constexpr float kBlinkPeriod = 1.06f;  // caret on for half of it

  InputField() : Selectable(1) {}

  const std::string& text() const { return text_; }
  // Sets the text through the same filter as typing (a programmatic value gets the same guarantees).
  void SetText(std::string text, bool notify = true);

  // The label that shows the text, and the object shown while the text is empty.
  void SetTextComponent(Text* text);
  Text* textComponent() const { return textComponent_.get(); }
  void SetPlaceholder(GameObject* placeholder);

  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type);
  // Most characters kept; 0 for no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  // IKeyboardFocusHandler
  void OnFocus() override;
  void OnBlur() override;
  void OnTextInput(const std::string& utf8) override;
  void OnKey(Key key) override;

  void Awake() override { Refresh(); }
  void Update() override;
  void OnDisable() override;

 private:
  // `text` with every character the field would refuse taken out, cut to the limit.
  std::string Filter(const std::string& text) const;
  void Refresh();
  void PlaceCaret();

  std::string text_;
  ContentType contentType_ = ContentType::Standard;
  int characterLimit_ = 0;
  bool focused_ = false;
  float blink_ = 0;
  Handle<Text> textComponent_;
  Handle<GameObject> placeholder_;
  Handle<GameObject> caret_;
};

}  // namespace tp
