// A fixture for tests that start the whole game headless, on a private data folder, with a harness to drive it.
// (Headers only: a folder of tests/ without .cpp files makes no test binary.)
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/application.h"
#include "app/harness.h"
#include "platform/engine/time.h"
#include "puzzle/board.h"
#include "puzzle/rules/solver.h"
#include "puzzle/tile.h"

namespace test_common {

class AppTest : public ::testing::Test {
 protected:
  // `folder` names the data folder, tilepath-<folder>-<seed>-<test>: tests running at once never share one.
  explicit AppTest(std::string folder) : folder_(std::move(folder)) {}

  void SetUp() override {
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    dir_ = std::filesystem::temp_directory_path() / ("tilepath-" + folder_ + "-" + std::to_string(unit->random_seed()) +
                                                     "-" + unit->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    app::Options o;
    o.headless = true;
    o.dataDir = (dir_ / "data").string();
    o.assetsDir = TILEPATH_ASSETS_DIR;
    o.seed = 7;
    o.skipWelcomeGift = true;  // a test that wants the first launch's gift clears this in BeforeStart
    // Steps draw nothing; a screenshot or a pixel read draws the frame it needs. The pictures for docs/screenshots
    // (suites named *Screenshots) are drawn at every step as in play, since the painter's kept copies, made by the
    // frames before, decide some of their pixels. A test that looks at drawing itself clears this in BeforeStart.
    o.drawOnDemand = !std::string_view(unit->current_test_info()->test_suite_name()).ends_with("Screenshots");
    BeforeStart(o);
    std::string error;
    game_ = app::App::Create(o, error);
    ASSERT_TRUE(game_) << error;
    harness_ = std::make_unique<app::Harness>(*game_);
  }
  void TearDown() override {
    harness_.reset();
    game_.reset();
    std::filesystem::remove_all(dir_);
  }

  // Runs just before the game starts: the place for other options and for state the game reads as it starts.
  virtual void BeforeStart(app::Options& /*options*/) {}

  // Steps the game until `ready` holds, for at most `seconds` of game time.
  bool WaitFor(const std::function<bool()>& ready, double seconds) {
    const double end = tp::Time::unscaledTime() + seconds;
    while (!ready()) {
      if (tp::Time::unscaledTime() >= end) return false;
      game_->Step();
    }
    return true;
  }

  // Drags the solver's moves for the board on screen, as a player's finger would, each slide to its end.
  void DragSolution() {
    Board* board = Board::instance.get();
    ASSERT_NE(board, nullptr);
    const rules::SolveResult plan = rules::Solve(board->CurrentState());
    ASSERT_TRUE(plan.solved()) << rules::ToString(plan.status);
    for (const rules::Move& move : plan.moveList) {
      Tile* tile = board->GetTile(move.from.ToVec3());
      ASSERT_NE(tile, nullptr);
      const tp::Affine frame = tile->gameObject()->parent()->WorldMatrix();
      harness_->Drag(frame.Apply(board->CellCentre(move.from.ToVec3()).xy()),
                     frame.Apply(board->CellCentre(move.to.ToVec3()).xy()), 0.12f);
      ASSERT_TRUE(WaitFor([] { return !Board::instance->slideInProgress(); }, 1));
      ASSERT_NE(Board::instance->GetTile(move.to.ToVec3()), nullptr) << "the drag moved its tile";
    }
  }

  std::filesystem::path dir_;
  std::unique_ptr<app::App> game_;
  std::unique_ptr<app::Harness> harness_;

 private:
  std::string folder_;
};

}  // namespace test_common
