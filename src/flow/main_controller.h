// MainController: the game screen's controller. It loads the current level into the board at the start and
// answers the board's notices: it records progress when the path is complete, brings up the win dialog when the
// ball reaches the goal, plays the board's sounds and asks for hint videos. It also skips a level for a
// rewarded video.
#pragma once

#include <string>

#include "flow/screens/base_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "puzzle/board_cue.h"

namespace puzzle {
class Board;
}  // namespace puzzle

namespace flow {

class MainController : public BaseController {
 public:
  static inline tp::InstanceRef<MainController> instance;

  static constexpr float kWinDialogDelay = 0.5f;

  // A mode, world and level to play.
  struct LevelRef {
    std::string mode;
    int world = 0;
    int level = 0;
  };
  // After the last level of the last world the continue point names the world past the end, which has no
  // levels; playing it means the last level of the last world. Anything else is returned as it is.
  static LevelRef Playable(LevelRef ref);
  // The continue point, made playable.
  static LevelRef PlayableContinuePoint();

  // Set when the level is completed (or skipped); the board is locked then: it refuses drags, undo, redo and
  // hints.
  bool isComplete = false;
  // Set when the level was skipped (for rubies or a video) rather than solved; the win dialog says so.
  bool skipped = false;
  tp::Handle<tp::GameObject> skipLevelTr;
  tp::Handle<tp::GameObject> hintTr;

  // The level counts as complete (path or skip): lock the board, unlock the next level (and world) and move the
  // continue point on.
  void OnComplete();
  // The ball reached the goal: the win dialog follows half a second later.
  void OnBallToGoal();
  // The skip button's rewarded-video path: a watched video completes the level as a win would.
  void SkipLevel();
  // Both skip paths end here: the level counts as skipped, then completes as a win would.
  void CompleteBySkip();
  // The screen's level was found; without one there is nothing to skip (and the board shows no hints).
  bool HasLevel() const { return hasLevel_; }
  // Holds the board and this screen's timers (the win dialog's delay) while the pause dialog shows; counted.
  void SetPaused(bool paused);

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // The board's sounds, and its request for a hint video when the stock is empty (a rewarded video refills
  // it); also for a level this screen plays from elsewhere (daily::ChosenLevel).
  static void PlayCue(puzzle::BoardCue cue);
  static void AskHintVideo();

 private:
  // Looks up the current world level and loads it; false when there is none, and nothing is touched.
  bool StartWorldLevel();
  void ListenTo(puzzle::Board& board);
  // The board's notices: the path is complete after `moves` moves with `stars` (an improved best and the
  // stars are stored at once, so no way of leaving loses them); the ball reached the goal.
  void OnPathComplete(int moves, int stars);
  // The win dialog (replacing any dialog on screen) with the win sound.
  void ShowWinDialog();
  void AlignSkipWithHint();

  bool hasLevel_ = false;
};

}  // namespace flow
