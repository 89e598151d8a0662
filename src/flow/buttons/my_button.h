// MyButton: wires the button on its own object to a click sound; subclasses add their action after it.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/ui/button.h"

namespace flow {

class MyButton : public tp::Component {
 public:
  // Taken from the button's own object when it starts.
  tp::Handle<tp::Button> button;

  // The button sound, when the game has a sound player.
  static void PlayClickSound();

  void Start() override;
  virtual void OnButtonClick();
};

}  // namespace flow
