// OtherGameController: a panel showing one promoted game at a time, the next one at each appearance, that
// opens the game's link when tapped.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/ui/image.h"

namespace retention {

class OtherGameController : public tp::Component {
 public:
  static constexpr const char* kLastShownKey = "LastShownMGIndex";

  tp::Handle<tp::Image> OtherGameImage;
  int OtherGameIndex = 0;

  void OnEnable() override;
  void MGBtnClick();
  void Close() { gameObject()->SetActive(false); }
};

}  // namespace retention
