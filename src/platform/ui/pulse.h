// Pulse: an element's scale swinging between 1 and a peak to draw the eye, which eases to rest once the player
// leaves the screen alone, so a screen nobody touches stops redrawing; the player's next press starts it again.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vec.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_args.h"

namespace tp {

class Pulse : public Component {
 public:
  // Seconds without a press, key or wheel notch (or a finger held down) after which a pulse eases to rest.
  static constexpr float kRestAfter = 5;

  Vec3 peak{1.1f, 1.1f, 1};
  // Seconds of one swing (one way of a ping-pong, one whole cycle of a loop).
  float swingTime = 0.5f;
  Ease ease = Ease::Linear;
  LoopType loop = LoopType::PingPong;  // PingPong or Loop
  // 0: the pulse goes on for as long as the element is active.
  float restAfter = kRestAfter;

  // Starts swinging from scale 1 now.
  void Play();
  // Stops where it is, without easing to rest.
  void Stop();
  bool swinging() const { return phase_ == Phase::Swinging; }
  // Eased to rest at scale 1, waiting for the player.
  bool resting() const { return phase_ == Phase::Resting; }

  void Update() override;

 private:
  enum class Phase { Off, Swinging, Settling, Resting };
  // The swing under way has ended at scale 1 (the player has been away for restAfter): one smaller breath, then
  // rest.
  void Settle();
  void Settled();
  double Cycle() const { return loop == LoopType::PingPong ? 2.0 * swingTime : swingTime; }

  Phase phase_ = Phase::Off;
  double swung_ = 0;      // seconds of swinging since Play, as the tween counts them
  double quiet_ = 0;      // seconds since Play or the player's last press
  double settleAt_ = -1;  // the swing's end at which it settles, once the player has been away long enough
  long long playedInFrame_ = -1;
  bool again_ = false;  // pressed while settling: swing again once settled
};

}  // namespace tp
