// DailyEntry: the home screen's way to the daily puzzle: a pill naming today's puzzle and the streak. Soon after
// the home screen shows it makes today's board, so the daily page opens at once. A level code the game was
// started with (a link) is opened from here, straight onto the game screen.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/ui/text.h"

namespace flow::daily {

class DailyEntry : public tp::Component {
 public:
  // Seconds after the home screen starts before today's board is made: past the screen's entrance motion.
  static constexpr float kMakeDelay = 0.8f;

  tp::Handle<tp::Text> detail;

  void Start() override;
  void OnClick();
  // "Monday  ·  5x5  ·  6 moves  ·  streak 3", or "Solved today  ·  streak 3".
  static std::string DetailText();

 private:
  void MakeToday();
  // Opens a launch code on the game screen; false (the player told why) when it holds no level.
  static bool OpenLaunchCode();
  bool leaving_ = false;
};

}  // namespace flow::daily
