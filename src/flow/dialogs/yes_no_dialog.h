// YesNoDialog: a question with a yes and a no button.
#pragma once

#include <functional>

#include "flow/dialogs/dialog.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace flow {

class YesNoDialog : public Dialog {
 public:
  std::function<void()> onYesClick;
  std::function<void()> onNoClick;
  tp::Handle<tp::Text> title;
  tp::Handle<tp::Text> message;
  // The band that carries the title; hidden when the title is empty.
  tp::Handle<tp::GameObject> titleBand;

  void Start() override;

  virtual void OnYesClick();
  virtual void OnNoClick();
};

}  // namespace flow
