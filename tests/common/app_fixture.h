// A fixture for tests that start the whole game headless, on a private data folder, with a harness to drive it.
// (Headers only: a folder of tests/ without .cpp files makes no test binary.)
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/application.h"
#include "app/harness.h"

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

  std::filesystem::path dir_;
  std::unique_ptr<app::App> game_;
  std::unique_ptr<app::Harness> harness_;

 private:
  std::string folder_;
};

}  // namespace test_common
