// DialogOverlay: the full-screen dimming picture behind the dialogs, on while any dialog is open.
#pragma once

#include "flow/dialogs/dialog_controller.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/ui/image.h"

namespace flow {

class DialogOverlay : public tp::Component {
 public:
  // The image on the overlay's own object; taken from it when not set.
  tp::Handle<tp::Image> overlay;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetOn(bool on);

  tp::Handle<DialogController> controller_;
  int openedListener_ = 0, closedListener_ = 0, sceneListener_ = 0;
};

}  // namespace flow
