// Toast: short messages shown one after another in a panel whose width follows the text, placed clear of the
// buttons on screen.
#pragma once

#include <deque>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

namespace support {

class Toast : public tp::Component {
 public:
  struct AToast {
    std::string msg;
    float duration = 0;
    double requestTime = 0;
  };

  static inline tp::InstanceRef<Toast> instance;
  // A message waits at most this long for its turn; older ones are dropped.
  static constexpr double kMaxWait = 2.0;
  static constexpr float kHideTime = 0.75f;
  static constexpr float kPanelPadding = 30;
  // Room kept between the panel and any button it is moved away from.
  static constexpr float kButtonMargin = 12;

  // Set by the layout.
  tp::GameObject* backgroundTransform = nullptr;
  tp::GameObject* messageTransform = nullptr;

  bool isShowing = false;
  std::deque<AToast> queue;

  // Queues a message for `duration` seconds; fails (logged) when the game has no toast.
  static bool Show(const std::string& msg, float duration);
  void ShowMessage(const std::string& msg, float duration);
  void Hide();
  void CompleteHiding();

  void OnEnable() override { instance.Publish(this); }

 private:
  void ShowOldest();
  void SetMessage(const std::string& msg);
  void SetChildrenActive(bool active);
  // From the layout's place, the nearest height at which the panel covers no showing button (the layout's
  // place itself when nothing is free).
  void PlaceClearOfButtons();

  bool homeKnown_ = false;
  tp::Vec3 home_{};  // the layout's place, in the parent's frame
};

}  // namespace support
