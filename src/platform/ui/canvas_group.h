// CanvasGroup: fades a whole subtree, and can make it ignore touches or its controls non-interactable.
#pragma once

#include "platform/engine/component.h"
#include "platform/ui/draw_modifier.h"

namespace tp {

class GameObject;

class CanvasGroup : public DrawModifier {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  // false: nothing in the subtree is hit by touches (they fall through to what lies below).
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  // false: controls in the subtree do not react (they are not dimmed).
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }

  float drawAlpha() const override { return alpha_; }

  // Whether every enabled group on `object` and its ancestors allows interaction.
  static bool AllowsInteraction(const GameObject* object);

 private:
  float alpha_ = 1;
  bool blocksRaycasts_ = true;
  bool interactable_ = true;
};

}  // namespace tp
