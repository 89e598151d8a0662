// MainController: level start, the board's notices (progress, sounds, hint videos), the unlock and
// continue-point rules at completion, the win dialog and the video skip.
#include "flow/main_controller.h"

#include "ads/ad_manager.h"
#include "flow/daily/chosen_level.h"
#include "flow/level_number.h"
#include "flow/dialogs/dialog_controller.h"
#include "flow/marlune_utils.h"
#include "flow/prefs.h"
#include "flow/sound.h"
#include "platform/engine/log.h"
#include "puzzle/board.h"
#include "puzzle/level_lookup.h"
#include "puzzle/rules/level.h"
#include "puzzle/rules/play_session.h"
#include "support/timer.h"

// Completing the last level of the last world leaves a continue point one world past the end, at
// level 0; this turns it into that last level again. A world within range passes through with its
// level unchanged.
MainController::LevelRef MainController::Playable(LevelRef ref) {
  if (ref.world >= Const::NUMWORLD) {
    ref.world = Const::NUMWORLD - 1;
    ref.level = Const::NUMLEVEL - 1;
  }
  return ref;
}

MainController::LevelRef MainController::PlayableContinuePoint() {
  return Playable({Prefs::continuePlayMode(), Prefs::continuePlayWorld(), Prefs::continuePlayLevel()});
}

void MainController::OnEnable() {
  BaseController::OnEnable();
  instance.Publish(this);
}

void MainController::OnDestroy() { instance.Withdraw(this); }

void MainController::Start() {
  BaseController::Start();
  // A daily puzzle or a level from a code is played by ChosenLevelPlay on this screen, and no world's
  // progress moves.
  if (!daily::ChosenLevel::Pending() && !StartWorldLevel()) return;

  Marlune::Utils::SetMusic();

  Timer::Schedule(this, 0, tp::WhileAlive(this, &MainController::AlignSkipWithHint));
  tp::Log::Error("---- InGame");
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::InGame, CurrentLevelNumber(), 0);
}

bool MainController::StartWorldLevel() {
  const LevelRef at = Playable({Prefs::currentMode(), Prefs::currentWorld(), Prefs::currentLevel()});
  if (at.world != Prefs::currentWorld()) {
    Prefs::SetCurrentWorld(at.world);
    Prefs::SetCurrentLevel(at.level);
  }
  LevelPtr level = Marlune::Utils::GetLevel(at.mode, at.world, at.level);
  if (!level) {
    // Nothing to play: the screen stays as it is and no progress is touched.
    tp::Log::Error("---- InGame: no level " + LevelResourcePath(at.mode, at.world, at.level) + "; nothing to play");
    return false;
  }
  hasLevel_ = true;
  Board* board = Board::instance.get();
  if (!board) {
    tp::Log::Error("---- InGame: the scene has no board");
    return false;
  }
  ListenTo(*board);
  board->LoadLevel(level, {at.world, at.level, Prefs::bestMove()});

  Prefs::SetContinuePlayMode(at.mode);
  Prefs::SetContinuePlayWorld(at.world);
  Prefs::SetContinuePlayLevel(at.level);
  return true;
}

void MainController::ListenTo(Board& board) {
  board.onPathComplete.AddListener(tp::WhileAlive(this, &MainController::OnPathComplete));
  board.onBallArrived.AddListener(tp::WhileAlive(this, [](MainController& c, int) { c.OnBallToGoal(); }));
  board.onCue.AddListener(&MainController::PlayCue);
  board.onHintVideoRequest.AddListener(&MainController::AskHintVideo);
}

void MainController::OnPathComplete(int moves, int stars) {
  // The session judged the best against the stored one it was given at the start.
  const Board* board = Board::instance.get();
  if (board && board->session() && board->session()->NewBest()) Prefs::SetBestMove(moves);
  Prefs::SetNumStar(Prefs::currentWorld(), Prefs::currentLevel(), stars);
  OnComplete();
}

void MainController::SetPaused(bool paused) {
  if (Board* board = Board::instance.get()) board->SetPaused(paused);
  if (paused) gameObject()->Pause();
  else gameObject()->Resume();
}

void MainController::PlayCue(BoardCue cue) {
  Sound* sound = Sound::instance.get();
  if (!sound) return;
  switch (cue) {
    case BoardCue::Slide: sound->Play(Sound::Others::Slide, 1); break;
    case BoardCue::StarPickUp: sound->Play(Sound::Others::GetStar, 1); break;
    case BoardCue::BallEnd: sound->Play(Sound::Others::BallEnd, 1); break;
    case BoardCue::HintButton: sound->PlayButton(Sound::Button::Default); break;
  }
}

void MainController::AskHintVideo() {
  if (!AdManager::instance) {
    tp::Log::Error("---- Hint video: no rewarded video available");
    return;
  }
  tp::Handle<Board> board(Board::instance.get());
  // Both outcomes are passed to the board, which may be gone by the time the video ends.
  AdManager::instance->ShowRewardVideoWithCallback([board](bool rewarded) {
    if (Board* b = board.get()) b->OnHintVideoResult(rewarded);
  });
}

void MainController::AlignSkipWithHint() {
  tp::GameObject* skip = skipLevelTr.get();
  tp::GameObject* hint = hintTr.get();
  if (!skip || !hint) return;
  // Only x is taken from the hint button; the skip button keeps its own y and z.
  tp::Vec3 p = skip->position();
  p.x = hint->position().x;
  skip->SetPosition(p);
}

void MainController::OnComplete() {
  isComplete = true;
  if (Board* board = Board::instance.get()) board->EndPlay();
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
  Timer::Schedule(this, kWinDialogDelay, tp::WhileAlive(this, &MainController::ShowWinDialog));
}

void MainController::ShowWinDialog() {
  // REPLACE_CURRENT lets the win card take the place of a dialog still open, such as the skip
  // dialog that started a video.
  if (DialogController::instance) DialogController::instance->ShowDialog(DialogType::Win, DialogShow::REPLACE_CURRENT);
  if (Sound::instance) Sound::instance->Play(Sound::Others::Win, 1);
  tp::Log::Error("----- Win dialog");
}

void MainController::SkipLevel() {
  if (isComplete) return;  // already won: a video would pay for nothing
  if (!hasLevel_) {
    tp::Log::Error("SkipLevel: no level is loaded; there is nothing to skip");
    return;
  }
  if (!AdManager::instance) {
    tp::Log::Warning("SkipLevel: no rewarded videos in this build");
    return;
  }
  AdManager::instance->ShowRewardVideoWithCallback(tp::WhileAlive(this, [](MainController& c, bool rewarded) {
    if (rewarded && !c.isComplete) c.CompleteBySkip();
  }));
}

// Checks nothing itself: callers must first have taken the price or seen the video rewarded, and
// made sure the level is not complete. `skipped` is what WinDialog::Start reads to choose its
// caption.
void MainController::CompleteBySkip() {
  skipped = true;
  OnComplete();
  OnBallToGoal();
}
