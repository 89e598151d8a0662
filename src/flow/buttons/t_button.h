// TButton: a two-state button that shows its on or off picture on its own image.
#pragma once

#include "flow/buttons/my_button.h"
#include "platform/ui/sprite.h"

namespace flow {

class TButton : public MyButton {
 public:
  bool isOn = true;
  tp::SpritePtr on;
  tp::SpritePtr off;

  bool IsOn() const { return isOn; }
  // Sets the state and shows its picture.
  void SetIsOn(bool value);
  void OnButtonClick() override;

 protected:
  void UpdatePicture();
};

}  // namespace flow
