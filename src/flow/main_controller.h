// MainController: the game screen's controller. It loads the current level into the board at the start,
// records progress when the board reports the path complete, brings up the win dialog when the ball reaches the
// goal, and skips a level for a rewarded video.
#pragma once

#include <string>

#include "flow/screens/base_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

class MainController : public BaseController {
 public:
  static inline tp::InstanceRef<MainController> instance;

  static constexpr float kWinDialogDelay = 0.5f;
  static constexpr int kGameScene = 4;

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
  // Makes the playable continue point the current level and loads the game screen (with the fade); false,
  // logged, when that level cannot be found (nothing changes then).
  static bool PlayContinuePoint();

  // Set when the level is completed (or skipped); the board then refuses drags, undo, redo and hints.
  bool isComplete = false;
  tp::Handle<tp::GameObject> skipLevelTr;
  tp::Handle<tp::GameObject> hintTr;

  // The tiles form a complete path: unlock the next level (and world) and move the continue point on.
  void OnComplete();
  // The ball reached the goal: the win dialog follows half a second later.
  void OnBallToGoal();
  // The skip button's rewarded-video path: a watched video completes the level as a win would.
  void SkipLevel();

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The win dialog (replacing any dialog on screen) with the win sound.
  void ShowWinDialog();
  void AlignSkipWithHint();
};
