// MainController: the game screen's controller. It loads the current level into the board at the start and
// records progress when the board reports the path complete and the ball at the goal.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

class MainController : public tp::Component {
 public:
  static inline tp::InstanceRef<MainController> instance;

  static constexpr float kWinDialogDelay = 0.5f;

  // Set when the level is completed (or skipped); the board then refuses drags, undo, redo and hints.
  bool isComplete = false;
  tp::Handle<tp::GameObject> skipLevelTr;
  tp::Handle<tp::GameObject> hintTr;

  // The tiles form a complete path: unlock the next level (and world) and move the continue point on.
  void OnComplete();
  // The ball reached the goal: the win dialog follows half a second later.
  void OnBallToGoal();

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Brings up the win dialog with its sound. The dialog itself is not built yet: for now only the sound
  // plays and the moment is logged.
  void ShowWinDialog();
  void AlignSkipWithHint();
};
