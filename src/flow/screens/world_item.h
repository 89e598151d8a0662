// WorldItem: one card of the world list: progress "u/60" of an open world, the lock of a closed one.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace flow {

class WorldItem : public tp::Component {
 public:
  // Opacity of a locked card's face.
  static constexpr float kLockedAlpha = 0.4f;

  // Shown on a locked world.
  tp::Handle<tp::GameObject> lockedImage;
  tp::Handle<tp::Text> progress;
  // The card's progress bar (filled u/60) and its face, dimmed while locked; either may be left empty.
  tp::Handle<tp::Image> progressBar;
  tp::Handle<tp::CanvasGroup> face;
  // The item's index among its siblings, taken when it starts.
  int world = 0;
  bool isUnlocked = false;

  void Start() override;
  void UpdateUI();
  // An open world becomes current and its level grid opens; a tap on a locked one does nothing.
  void OnClick();
};

}  // namespace flow
