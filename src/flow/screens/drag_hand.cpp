// The first-level hand: waits for the board, demonstrates the solver's first move a few times with pauses, again
// after each touch that moved no tile, and goes for good once the player has moved a tile.
#include "flow/screens/drag_hand.h"

#include <algorithm>
#include <cmath>

#include "flow/daily/chosen_level.h"
#include "flow/prefs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/redraw_area.h"
#include "puzzle/board.h"
#include "puzzle/rules/solver.h"

bool DragHand::Wanted(const std::string& mode, int world, int level, int bestMove) {
  return world == 0 && level == 0 && bestMove == -1 && tp::PlayerPrefs::GetInt(SeenKey(mode), 0) != 1;
}

void DragHand::Start() {
  if (hand) hand->gameObject()->SetActive(false);
  mode_ = Prefs::currentMode();
  // A daily puzzle or a shared level is no first level: the hand stays away, still due on the first level.
  if (daily::ChosenLevel::Pending()) {
    Finish(false);
    return;
  }
  if (!Wanted(mode_, Prefs::currentWorld(), Prefs::currentLevel(), Prefs::bestMove())) {
    // A first level won before (a player from before the hand) never needs it again.
    Finish(Prefs::currentWorld() == 0 && Prefs::currentLevel() == 0 && Prefs::bestMove() != -1);
  }
}

void DragHand::Update() {
  if (state_ == State::Done) return;
  Board* board = Board::instance.get();
  if (board == nullptr || !board->loaded()) return;
  if (board->currentMove() > 0 || board->Locked()) {
    Finish(board->currentMove() > 0);
    return;
  }
  if (state_ == State::Waiting) Begin();
  if (state_ == State::Resting) {
    // A touch that moved nothing: the player may not see what to do. The hand comes after a pause, by when a
    // touch that did slide a tile has ended its move (and the hand with it).
    if (tp::Input::GetMouseButtonDown(0)) touched_ = true;
    if (touched_ && !tp::Input::GetMouseButton(0)) {
      touched_ = false;
      ShowAgain(kPause);
    }
    return;
  }
  if (state_ != State::Showing) return;
  const double elapsed = tp::Time::time() - began_;
  if (elapsed < 0) return;
  if (elapsed >= kShowsInARow * (kPeriod + kPause) - kPause) {
    // Hidden where the last demonstration faded out: nothing changes, so nothing is drawn while it rests.
    Place(1);
    state_ = State::Resting;
    return;
  }
  const double cycle = std::fmod(elapsed, kPeriod + kPause);
  Place(std::min(cycle, kPeriod) / kPeriod);
}

void DragHand::ShowAgain(double after) {
  began_ = tp::Time::time() + after;
  state_ = State::Showing;
  if (after <= 0) Place(0);
}

void DragHand::Begin() {
  Board* board = Board::instance.get();
  rules::SolveOptions options;
  options.allStars = board->session() && board->session()->level().mode == LevelMode::Star;
  const rules::SolveResult best = rules::Solve(board->CurrentState(), options);
  if (!best.solved() || best.moveList.empty() || !hand) {
    Finish(false);
    return;
  }
  from_ = board->CellCentre(best.moveList.front().from.ToVec3());
  to_ = board->CellCentre(best.moveList.front().to.ToVec3());
  gameObject()->SetAsLastSibling();  // over the tiles, which the board made after the hand
  // Each step of a demonstration redraws only where the hand was and where it is.
  if (!hand->gameObject()->GetComponent<tp::RedrawArea>()) hand->gameObject()->AddComponent<tp::RedrawArea>();
  hand->gameObject()->SetActive(true);
  ShowAgain();
}

void DragHand::Finish(bool seen) {
  if (seen) tp::PlayerPrefs::SetInt(SeenKey(mode_), 1);
  if (hand) hand->gameObject()->SetActive(false);
  state_ = State::Done;
}

// One demonstration: the hand fades in on the tile, drags it to the empty cell, rests, and fades out there.
void DragHand::Place(double phase) {
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double travel = smooth(std::clamp((phase - 0.2) / 0.45, 0.0, 1.0));
  const double alpha = phase < 0.15 ? phase / 0.15 : phase > 0.85 ? (1 - phase) / 0.15 : 1.0;
  const tp::Vec3 at{static_cast<float>(from_.x + (to_.x - from_.x) * travel),
                    static_cast<float>(from_.y + (to_.y - from_.y) * travel - kTipBelowCentre), 0};
  hand->gameObject()->SetLocalPosition(at);
  tp::Color c = hand->color();
  c.a = static_cast<float>(alpha);
  hand->SetColor(c);
}
