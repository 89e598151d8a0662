// ToastHandler: the framework's short messages, shown for a moment over whatever screen is up.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/ui/text.h"

namespace ads {

class ToastHandler : public tp::Component {
 public:
  static inline tp::InstanceRef<ToastHandler> Instance;
  static constexpr float kShowSeconds = 2.5f;

  // Set by the layout: the toast's object (hidden until a message comes) and its text.
  tp::Handle<tp::GameObject> toast;
  tp::Handle<tp::Text> text;

  // Sets the text and switches the toast off and on again, so its appearance restarts.
  void ShowToast(const std::string& msg);
  const std::string& lastMessage() const { return lastMessage_; }
  bool IsShowing() const;

  void OnEnable() override;
  void OnDestroy() override { Instance.Withdraw(this); }

 private:
  std::string lastMessage_;
  int shown_ = 0;  // counts messages, so only the newest one's timer hides the toast
};

}  // namespace ads
