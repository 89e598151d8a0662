// The win card drawn whole after each path that once showed it see-through (its body, once its title band, with
// the board behind showing): a Star win, and a skip by video followed later by a full-screen ad, each at the end
// of a session of the usual screens and cards. A card is whole when hiding the board under it changes none of
// its pixels inside its rounded rim.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/app_fixture.h"
#include "flow/currency/currency_controller.h"
#include "flow/prefs.h"
#include "platform/engine/camera.h"
#include "platform/services/ad_overlay.h"
#include "puzzle/board.h"
#include "puzzle/rules/level.h"
#include "puzzle/rules/solver.h"
#include "puzzle/tile.h"

namespace {

class WinCardTest : public test_common::AppTest {
 protected:
  WinCardTest() : AppTest("wincard") {}
  // The faults this catches come from what the session's frames left in the painter's copies: every step draws.
  void BeforeStart(app::Options& o) override { o.drawOnDemand = false; }

  std::vector<Uint32> Frame() {
    tp::Result<std::vector<Uint32>> pixels = game_->renderer().ReadPixels();
    EXPECT_TRUE(pixels.ok()) << pixels.error();
    return pixels.ok() ? std::move(*pixels) : std::vector<Uint32>(static_cast<size_t>(
                             game_->renderer().outputWidth() * game_->renderer().outputHeight()));
  }

  // The window pixels of `object`'s rect less `inset` canvas units all round.
  SDL_Rect Inner(const tp::GameObject& object, float inset) {
    const tp::Affine m = object.WorldMatrix();
    const tp::Vec2 lo = m.Apply(object.RectMin() + tp::Vec2{inset, inset});
    const tp::Vec2 hi = m.Apply(object.RectMin() + object.size() - tp::Vec2{inset, inset});
    const tp::Vec2 a = tp::Camera::main().CanvasToScreen(lo), b = tp::Camera::main().CanvasToScreen(hi);
    return {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
            static_cast<int>(std::abs(b.x - a.x)), static_cast<int>(std::abs(b.y - a.y))};
  }

  // How many pixels inside the card's body and its title band change when the board under them is hidden.
  int SeeThroughPixels() {
    tp::GameObject* card = harness_->Find("Canvas/Dialogs/WinDialog/Card");
    tp::GameObject* band = harness_->Find("Canvas/Dialogs/WinDialog/Card/TitleBand");
    tp::GameObject* board = harness_->Find("Canvas/Game/BoardTray");
    if (!card || !band || !board) {
      ADD_FAILURE() << "no win card over a board";
      return -1;
    }
    const std::vector<Uint32> over = Frame();
    board->SetActive(false);
    const std::vector<Uint32> bare = Frame();
    board->SetActive(true);
    const int w = game_->renderer().outputWidth();
    int changed = 0;
    for (const SDL_Rect& r : {Inner(*card, 40), Inner(*band, 30)})
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
          const Uint32 p = over[static_cast<size_t>(y * w + x)], q = bare[static_cast<size_t>(y * w + x)];
          for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > 6) {
              ++changed;
              break;
            }
        }
    return changed;
  }

  std::string Run(const std::string& script) { return harness_->RunScript(script); }

  // A player's first minutes: the settings panel, a level paused and resumed, the skip card opened and
  // cancelled, then paid, and the win card left for home.
  void UsualSession() {
    ASSERT_EQ(Run("wait-until-active Canvas/Home/PlayButton 3\nwait 1.0\n"
                  "tap Canvas/Home/SettingsButton\nwait 0.6\ntap Canvas/Home/Settings/Card/DoneButton\nwait 0.4\n"
                  "tap Canvas/Home/ClassicButton\nwait 1.0\ntap Canvas/Worlds/World_0\nwait 1.0\n"
                  "tap Canvas/Levels/Scroll/Viewport/Content/Level_0\nwait 1.2\n"
                  "tap Canvas/Game/PauseButton\nwait 0.5\ntap Canvas/Dialogs/PauseDialog/Card/ResumeButton\nwait 0.5\n"
                  "tap Canvas/Game/SkipButton\nwait 0.5\ntap Canvas/Dialogs/SkipLevelDialog/Card/CancelButton\n"
                  "wait 0.5\ntap Canvas/Game/SkipButton\nwait 0.5\ntap Canvas/Dialogs/SkipLevelDialog/Card/SkipButton\n"
                  "wait 3.2"),
              "");
    if (tp::services::AdOverlay::FullScreenShowing()) {
      ASSERT_EQ(Run("wait 2.1\nads close\nwait 0.3"), "");
    }
    ASSERT_EQ(Run("tap Canvas/Dialogs/WinDialog/Card/HomeButton\nwait 1.5"), "");
  }
};

TEST_F(WinCardTest, AfterAStarWinTheCardIsWhole) {
  Prefs::SetUnlockedLevel("Star", 1, 3);  // past the first levels: the win's full-screen ad comes too
  UsualSession();
  // The first Star level: paused and resumed twice, then won by the solver's moves.
  ASSERT_EQ(Run("tap Canvas/Home/StarButton\nwait 1.0\ntap Canvas/Worlds/World_0\nwait 1.0\n"
                "tap Canvas/Levels/Scroll/Viewport/Content/Level_0\nwait 1.5\n"
                "tap Canvas/Game/PauseButton\nwait 0.5\ntap Canvas/Dialogs/PauseDialog/Card/ResumeButton\nwait 0.5\n"
                "tap Canvas/Game/PauseButton\nwait 0.5\ntap Canvas/Dialogs/PauseDialog/Card/ResumeButton\nwait 0.5"),
            "");
  ASSERT_TRUE(Board::instance && Board::instance->session()->level().mode == LevelMode::Star);
  rules::SolveOptions threeStars;
  threeStars.allStars = true;
  const rules::SolveResult plan = rules::Solve(Board::instance->CurrentState(), threeStars);
  ASSERT_TRUE(plan.solved());
  for (const rules::Move& move : plan.moveList) {
    Board* board = Board::instance.get();
    const tp::Affine frame = board->GetTile(move.from.ToVec3())->gameObject()->parent()->WorldMatrix();
    harness_->Drag(frame.Apply(board->CellCentre(move.from.ToVec3()).xy()),
                   frame.Apply(board->CellCentre(move.to.ToVec3()).xy()), 0.12f);
    ASSERT_EQ(Run("wait 0.4"), "");
  }
  ASSERT_EQ(Run("wait-until-active Canvas/Dialogs/WinDialog/Card/NextButton 30\nwait 1.6"), "");
  if (tp::services::AdOverlay::FullScreenShowing()) {
    ASSERT_EQ(Run("wait 2.1\nads close\nwait 0.3"), "");
  }
  ASSERT_EQ(Run("wait 1.5"), "");
  EXPECT_GT(Prefs::GetNumStar(0, 0), 0) << "a real win, stars and all";
  EXPECT_EQ(SeeThroughPixels(), 0);
}

TEST_F(WinCardTest, AfterASkipByVideoAndThenAFullScreenAdTheCardIsWhole) {
  ASSERT_EQ(Run("ads fill rewarded"), "");
  Prefs::SetUnlockedLevel("Star", 1, 3);
  CurrencyController::SetBalance(20);
  UsualSession();
  ASSERT_EQ(Run("tap Canvas/Home/StarButton\nwait 1.0\ntap Canvas/Worlds/World_0\nwait 1.0\n"
                "tap Canvas/Levels/Scroll/Viewport/Content/Level_0\nwait 1.2\n"
                "tap Canvas/Game/PauseButton\nwait 0.5\ntap Canvas/Dialogs/PauseDialog/Card/ResumeButton\nwait 0.5\n"
                "tap Canvas/Game/SkipButton\nwait 0.5\ntap Canvas/Dialogs/SkipLevelDialog/Card/VideoButton\n"
                "wait 0.5\nads earn\nads close\nwait 3.2"),
            "");
  EXPECT_FALSE(tp::services::AdOverlay::FullScreenShowing()) << "held back after the video";
  EXPECT_EQ(SeeThroughPixels(), 0);
  // The next level, once the delay has passed: skipped with rubies, its win brings the full-screen ad.
  ASSERT_EQ(Run("tap Canvas/Dialogs/WinDialog/Card/NextButton\nwait 91\n"
                "tap Canvas/Game/SkipButton\nwait 0.5\ntap Canvas/Dialogs/SkipLevelDialog/Card/SkipButton\nwait 3.2"),
            "");
  ASSERT_TRUE(tp::services::AdOverlay::FullScreenShowing());
  ASSERT_EQ(Run("wait 2.1\nads close\nwait 1.0"), "");
  EXPECT_EQ(SeeThroughPixels(), 0);
}

}  // namespace
