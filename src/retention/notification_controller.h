// NotificationController: the comeback bonus: on leaving it draws five bonus amounts and notes the time; on
// coming back after more than four days it credits, once per absence, each bonus whose threshold was passed.
// It is the run's ear for leaving and coming back, so it also notes the time away of the offline earnings.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace retention {

class NotificationController : public tp::Component {
 public:
  static inline tp::InstanceRef<NotificationController> instance;
  static constexpr double NOTI_DELAY_3 = 96, NOTI_DELAY_4 = 168, NOTI_DELAY_5 = 240, NOTI_DELAY_6 = 360,
                          NOTI_DELAY_7 = 720;
  static constexpr const char* kOutGameTimeKey = "out_game_time";
  // The departure time whose absence has been counted (paid for, or found too short), so a start after a kill
  // neither pays it again nor counts the time played since.
  static constexpr const char* kPaidOutGameTimeKey = "out_game_time_paid";

  bool ingame = false;

  void InGame();
  void OutGame();
  // One bonus: 10 or 15, equally likely. `delay` has no effect.
  int PushFreeRuby(double delay);
  void PushComeback(double /*delay*/) {}
  void GiveFreeRuby(int num);
  // The bonuses credited by the last InGame (for tests and the log).
  int lastCredited = 0;

 private:
  // Leaving and coming back, for every reward that counts time away; each is one write.
  void Depart();
  void Arrive();

  void OnEnable() override { instance.Publish(this); }
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
};

}  // namespace retention
