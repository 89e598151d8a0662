// MainController: level start, the unlock and continue-point rules at completion, and the win moment.
#include "flow/main_controller.h"

#include "flow/prefs.h"
#include "flow/sound.h"
#include "platform/engine/log.h"
#include "puzzle/board.h"
#include "puzzle/level_lookup.h"
#include "puzzle/rules/level.h"
#include "support/timer.h"

void MainController::OnEnable() { instance.Publish(this); }

void MainController::OnDestroy() { instance.Withdraw(this); }

void MainController::Start() {
  const std::string mode = Prefs::currentMode();
  const int world = Prefs::currentWorld();
  const int levelIndex = Prefs::currentLevel();
  LevelPtr level = Marlune::Utils::GetLevel(mode, world, levelIndex);
  if (!level) {
    // Nothing to play: the screen stays as it is and no progress is touched.
    tp::Log::Error("---- InGame: no level " + LevelResourcePath(mode, world, levelIndex) + "; nothing to play");
    return;
  }
  if (!Board::instance) {
    tp::Log::Error("---- InGame: the scene has no board");
    return;
  }
  Board::instance->LoadLevel(level);

  Prefs::SetContinuePlayMode(mode);
  Prefs::SetContinuePlayWorld(world);
  Prefs::SetContinuePlayLevel(levelIndex);

  tp::Handle<MainController> self(this);
  Timer::Schedule(this, 0, [self] {
    if (MainController* c = self.get()) c->AlignSkipWithHint();
  });
  tp::Log::Error("---- InGame");
}

void MainController::AlignSkipWithHint() {
  tp::GameObject* skip = skipLevelTr.get();
  tp::GameObject* hint = hintTr.get();
  if (!skip || !hint) return;
  tp::Vec3 p = skip->position();
  p.x = hint->position().x;
  skip->SetPosition(p);
}

void MainController::OnComplete() {
  isComplete = true;
  const std::string mode = Prefs::currentMode();
  const int world = Prefs::currentWorld();
  const int level = Prefs::currentLevel();
  const bool lastOfWorld = level + 1 == Const::NUMLEVEL;
  if (level == Prefs::GetUnlockedLevel(mode, world)) {
    Prefs::SetUnlockedLevel(mode, world, level + 1);
    if (lastOfWorld) Prefs::UnlockWorld(mode, world + 1);
  }
  Prefs::SetContinuePlayMode(mode);
  if (lastOfWorld) {
    Prefs::SetContinuePlayWorld(world + 1);
    Prefs::SetContinuePlayLevel(0);
  } else {
    Prefs::SetContinuePlayWorld(world);
    Prefs::SetContinuePlayLevel(level + 1);
  }
}

void MainController::OnBallToGoal() {
  tp::Log::Error("----- Win");
  tp::Handle<MainController> self(this);
  Timer::Schedule(this, kWinDialogDelay, [self] {
    if (MainController* c = self.get()) c->ShowWinDialog();
  });
}

void MainController::ShowWinDialog() {
  if (Sound::instance) Sound::instance->Play(Sound::Others::Win, 1);
  tp::Log::Error("----- Win dialog");
}
