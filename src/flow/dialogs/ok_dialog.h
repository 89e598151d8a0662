// OkDialog: a message with one button.
#pragma once

#include <functional>

#include "flow/dialogs/dialog.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace flow {

class OkDialog : public Dialog {
 public:
  std::function<void()> onOkClick;
  tp::Handle<tp::Text> title;
  tp::Handle<tp::Text> message;
  // The band that carries the title; hidden when the title is empty.
  tp::Handle<tp::GameObject> titleBand;

  void Start() override;

  virtual void OnOkClick();
};

}  // namespace flow
