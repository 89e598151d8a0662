// FullScreenController: on a phone, the immersive full-screen display once at start-up; on a desktop the window
// stays a window (full screen there is the player's choice), but the flag is stored the same way.
#pragma once

#include "platform/engine/component.h"

namespace ads {

class FullScreenController : public tp::Component {
 public:
  static constexpr const char* kEnableFullScreenKey = "EnableFullScreen";
  // True where full screen is the phone's immersive mode; false for a desktop window.
  bool immersiveDisplay = false;
  float delaySeconds = 1.0f;

  void OnEnable() override;
  // Stores the flag; switches the display only where it is immersive.
  void ShowFullScreen();
};

}  // namespace ads
