/*
 * Steps the running game through its screens and plays one level after another by touch, from the
 * home screen to the win dialog. Run gets past the start-up and from one level to the next;
 * PlayCurrentLevel has the solver plan the whole level from the board as it stands, then drags one
 * tile for each planned move. WaitFor lies between most actions, since the game moves on only when
 * it is stepped. Failures travel up as text, an empty string meaning success, and the first one
 * ends the run.
 */
#include "app/autoplay.h"

#include "flow/main_controller.h"
#include "flow/prefs.h"
#include "platform/engine/time.h"
#include "platform/services/ad_overlay.h"
#include "puzzle/board.h"
#include "puzzle/rules/solver.h"
#include "puzzle/tile.h"
#include "support/scene_index.h"

namespace app {
namespace {

// The three timeouts are upper limits, reached only when something goes wrong; the gift's fly-in
// below is a pause spent in full.
constexpr double kSceneTimeout = 5;
constexpr double kSlideTimeout = 1;
constexpr double kWinTimeout = 30;
constexpr float kDragSeconds = 0.12f;
constexpr double kGiftFlyIn = 0.6;  // the welcome gift's card has landed

// The pop-ups a win's page actions can offer, declined the way a player does once their button has come in
// (the page on top first).
struct PageExit {
  const char* page;
  const char* button;
  double buttonComesAfter;
};
constexpr PageExit kPageExits[] = {
    {"AdManager/Canvas/RatePage", "AdManager/Canvas/RatePage/PopUp/CloseBtn", 0.5},
    {"AdManager/Canvas/SharePage", "AdManager/Canvas/SharePage/PopUp/CloseBtn", 3.0},
    {"AdManager/Canvas/GiftBoxPopUp", "AdManager/Canvas/GiftBoxPopUp/PopUp/NoThanksBtn", 2.0},
    {"AdManager/Canvas/WatchToUnlockPopUp", "AdManager/Canvas/WatchToUnlockPopUp/PopUp/WatchTounlockPop/NoThanksBtn",
     1.0},
};

}  // namespace

std::string Autoplay::Describe(const AutoplayLevel& l) {
  return l.mode + " world " + std::to_string(l.world) + " level " + std::to_string(l.level) + ": " +
         std::to_string(l.moves) + " moves, " + std::to_string(l.stars) + " stars";
}

// Tests the condition before the first step, so one that already holds costs no frame. The limit
// is read from the game's unscaled clock, not real time. A quit request also gives false, so
// callers report it with the same message as a timeout.
bool Autoplay::WaitFor(const std::function<bool()>& ready, double seconds) {
  double end = tp::Time::unscaledTime() + seconds;
  while (!ready()) {
    if (tp::Time::unscaledTime() >= end || game_.quitRequested()) return false;
    game_.Step();
  }
  return true;
}

// Searches depth first, a parent before its children, and returns the first match. An inactive
// object hides its whole subtree from the search. The second check covers a root that is itself
// switched on but sits under an inactive parent.
tp::GameObject* Autoplay::FindActive(tp::GameObject* root, const std::string& name) {
  if (!root || !root->activeSelf()) return nullptr;
  if (root->name() == name && root->activeInHierarchy()) return root;
  for (const auto& child : root->children())
    if (tp::GameObject* found = FindActive(child.get(), name)) return found;
  return nullptr;
}

std::string Autoplay::Run(int levels, const std::function<void(const AutoplayLevel&)>& report) {
  auto& scenes = game_.engine().scenes();
  // A first launch holds the start-up on the welcome gift: claim it as a player would.
  auto gift = [&] { return FindActive(&game_.engine().persistentRoot(), "WelcomeGiftPage"); };
  // Either sight ends this wait; waiting for the home screen alone would run out the 5 seconds on
  // a first launch.
  if (!WaitFor([&] { return scenes.activeSceneIndex() == screens::kHome || gift(); }, kSceneTimeout))
    return "the home screen did not appear";
  if (gift()) {
    harness_.Wait(kGiftFlyIn);
    if (std::string e = harness_.Tap("AdManager/Canvas/WelcomeGiftPage/PopUp/ClaimBtn"); !e.empty()) return e;
  }
  if (!WaitFor([&] { return scenes.activeSceneIndex() == screens::kHome; }, kSceneTimeout)) return "the home screen did not appear";
  // Touches are blocked until the home screen has faded in.
  harness_.Wait(0.5);
  if (std::string e = harness_.Tap("Canvas/Home/PlayButton"); !e.empty()) return e;
  for (int i = 0; i < levels; ++i) {
    AutoplayLevel result;
    if (std::string e = PlayCurrentLevel(result); !e.empty()) return e;
    if (report) report(result);
    // The last level ends with its win dialog still up: no ad, pop-up or next button is touched
    // after it.
    if (i + 1 == levels) break;
    // A full-screen ad after the win is closed the way a player does: its close button, once it shows.
    if (tp::services::AdOverlay::FullScreenShowing()) {
      // The extra tenth of a second puts the tap just past the close button's delay, not on its
      // edge.
      harness_.Wait(tp::services::AdOverlay::kCloseDelay + 0.1);
      if (std::string e = harness_.Tap("AdOverlay/FullScreen/Card/CloseButton"); !e.empty()) return "ad: " + e;
      harness_.Wait(0.2);
    }
    if (std::string e = DeclinePages(); !e.empty()) return e;
    tp::GameObject* next = FindActive(scenes.activeRoot(), "NextButton");
    if (!next) return "the win dialog has no next button";
    harness_.TapPoint(Harness::CentreOf(*next));
    // After the last level of a world the next button leads home, whose play button resumes the next world.
    if (!WaitFor([&] { return scenes.activeSceneIndex() == screens::kHome || (Board::instance && !Board::instance->loaded()) ||
                              (MainController::instance && !MainController::instance->isComplete); },
                 kSceneTimeout))
      return "the next button led nowhere";
    if (scenes.activeSceneIndex() == screens::kHome) {
      harness_.Wait(0.5);
      if (std::string e = harness_.Tap("Canvas/Home/PlayButton"); !e.empty()) return e;
    }
  }
  return "";
}

std::string Autoplay::DeclinePages() {
  // One pass in table order, so a page uncovered by closing another must stand later in the table
  // than the one that covered it.
  for (const PageExit& exit : kPageExits) {
    tp::GameObject* page = harness_.Find(exit.page);
    if (!page || !page->activeInHierarchy()) continue;
    // Counted from here, not from the page's opening, so a page that has been up for a while is
    // waited on longer than it needs.
    harness_.Wait(exit.buttonComesAfter);
    if (std::string e = harness_.Tap(exit.button); !e.empty()) return "pop-up: " + e;
    harness_.Wait(0.2);
  }
  return "";
}

std::string Autoplay::PlayCurrentLevel(AutoplayLevel& result) {
  auto& scenes = game_.engine().scenes();
  auto boardReady = [&] {
    // Just after a tap on the next button the finished level's board can still be loaded;
    // isComplete tells it from the new level.
    return scenes.activeSceneIndex() == screens::kGame && Board::instance && Board::instance->loaded() &&
           MainController::instance && !MainController::instance->isComplete;
  };
  if (!WaitFor(boardReady, kSceneTimeout)) return "the game screen did not start a level";
  harness_.Wait(0.5);  // the fade-in ends before the first touch

  result.mode = Prefs::currentMode();
  result.world = Prefs::currentWorld();
  result.level = Prefs::currentLevel();
  const std::string where = result.mode + " world " + std::to_string(result.world) + " level " +
                            std::to_string(result.level);

  Board* board = Board::instance.get();
  // The plan is made once from this snapshot, so its moves hold only when played in order with
  // nothing else moving a tile.
  rules::BoardState start = board->CurrentState();
  rules::SolveOptions options;
  // A star level is first solved for a route that takes all stars. If there is none, the plain
  // solve below settles for any way to finish, and the level still counts as played.
  options.allStars = board->session()->level().mode == LevelMode::Star;
  rules::SolveResult plan = rules::Solve(start, options);
  if (!plan.solved() && options.allStars) plan = rules::Solve(start);
  if (!plan.solved()) return where + ": the solver found no way (" + std::string(rules::ToString(plan.status)) + ")";

  for (const rules::Move& move : plan.moveList) {
    // Fetched again for each move, because the drag and the wait run game steps in which the board
    // can go away.
    board = Board::instance.get();
    if (!board) return where + ": the board went away";
    Tile* tile = board->GetTile(move.from.ToVec3());
    if (!tile) return where + ": no tile where the solver expects one";
    // Cell centres are in the space of the tile's parent; its world matrix turns them into the
    // points the drag needs.
    const tp::Affine frame = tile->gameObject()->parent()->WorldMatrix();
    tp::Vec2 from = frame.Apply(board->CellCentre(move.from.ToVec3()).xy());
    tp::Vec2 to = frame.Apply(board->CellCentre(move.to.ToVec3()).xy());
    harness_.Drag(from, to, kDragSeconds);
    if (!WaitFor([] { return !Board::instance || !Board::instance->slideInProgress(); }, kSlideTimeout))
      return where + ": a slide never ended";
    // Later moves build on this one, so a drag that left the target cell empty is reported here,
    // not as a puzzling failure further on.
    if (!Board::instance->GetTile(move.to.ToVec3())) return where + ": a drag did not move its tile";
  }
  result.moves = Board::instance->currentMove();
  if (!WaitFor([] { return MainController::instance && MainController::instance->isComplete; }, kSlideTimeout))
    return where + ": the path is complete but the level did not end";
  auto winShowing = [&] { return FindActive(scenes.activeRoot(), "NextButton") != nullptr; };
  // The level counts as complete before the dialog opens, and the ball's run comes in between,
  // hence 30 seconds here against 1 for the completion itself.
  if (!WaitFor(winShowing, kWinTimeout)) return where + ": the win dialog did not open";
  harness_.Wait(1.5);  // let the star sequence play
  result.stars = Prefs::GetNumStar(result.world, result.level);
  return "";
}

}  // namespace app
