// Toggle: a two-state switch flipped by a tap; optional on/off pictures are shown for the current state.
#pragma once

#include "platform/engine/event.h"
#include "platform/engine/handle.h"
#include "platform/ui/selectable.h"

namespace tp {

class GameObject;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  static constexpr float kPressScale = 0.95f;
  Toggle() : Selectable(kPressScale) {}

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on, bool notify = true);
  Event<bool> onValueChanged;

  // Objects shown while on / while off (either may be left empty).
  void SetGraphics(GameObject* onGraphic, GameObject* offGraphic);

  void Awake() override { ShowState(); }
  void OnPointerClick(PointerEventData& e) override;

 private:
  void ShowState();

  bool isOn_ = false;
  Handle<GameObject> onGraphic_, offGraphic_;
};

}  // namespace tp
