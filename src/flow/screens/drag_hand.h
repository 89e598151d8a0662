// DragHand: on level 1 of each mode, a hand that shows the first slide of the solution until a tile moves: a few
// demonstrations with a pause between them, then again each time the player touches the screen without a move.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/vec.h"
#include "platform/ui/image.h"

namespace flow {

class DragHand : public tp::Component {
 public:
  // Set to 1 per mode once a tile of that mode's first level has moved, or the level has been won.
  static constexpr const char* kSeenKeyPrefix = "drag_hand_seen_";
  static constexpr double kPeriod = 1.8;  // seconds per demonstration, fade in to fade out
  static constexpr double kPause = 1.2;   // seconds the hand stays hidden between two demonstrations
  // Demonstrations in a row; then the hand waits for a touch that moved no tile (the player is unsure) and shows
  // that many again.
  static constexpr int kShowsInARow = 3;
  static constexpr float kTipBelowCentre = 31;  // the fingertip lies this far above the picture's centre

  // The hand's picture, in the board frame.
  tp::Handle<tp::Image> hand;

  // Whether the hand is due: level 1 of world 1, never won, and never seen in this mode.
  static bool Wanted(const std::string& mode, int world, int level, int bestMove);
  static std::string SeenKey(const std::string& mode) { return kSeenKeyPrefix + mode; }

  // Demonstrating or pausing between demonstrations (not done, not waiting for a touch).
  bool showing() const { return state_ == State::Showing; }

  void Start() override;
  void Update() override;

 private:
  enum class State { Waiting, Showing, Resting, Done };
  void Begin();
  void Finish(bool seen);
  void Place(double phase);
  // Starts kShowsInARow demonstrations `after` seconds from now.
  void ShowAgain(double after = 0);

  State state_ = State::Waiting;
  std::string mode_;
  tp::Vec3 from_{}, to_{};
  double began_ = 0;
  bool touched_ = false;  // resting: a touch went down and has not come up yet
};

}  // namespace flow
