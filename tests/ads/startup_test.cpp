// The start-up: the loading bar that never moves backwards, the session count, a second LoadFirstScene, and the
// first launch's gift that holds the first scene back.
#include "ad_manager_fixture.h"

namespace {

class StartupTest : public AdManagerTest {
 protected:
  // Scene 0 is open; scene 1 takes `steps` frames to build.
  void Scenes(int steps) {
    engine_->scenes().Register(0, "Startup", [](tp::GameObject&) {});
    tp::SceneDefinition home{"Home", {}};
    for (int i = 0; i < steps; ++i) home.steps.push_back([](tp::GameObject&) {});
    engine_->scenes().Register(1, std::move(home));
    engine_->scenes().LoadScene(0);
    engine_->StepFrames(1);
  }
};

TEST_F(StartupTest, LoadingBarNeverMovesBackwardsAndTheLabelSaysWhatItShows) {
  for (int steps : {1, 300, 2000}) {
    TearDown();
    SetUp();
    Scenes(steps);
    AdManager* m = Start(1);
    float shown = 0;
    int frames = 0;
    while (engine_->scenes().activeSceneIndex() != 1 && frames++ < 5000) {
      const float fill = m->LoadingBar->fillAmount();
      ASSERT_GE(fill, shown) << steps << " steps, frame " << frames;
      shown = fill;
      ASSERT_EQ(m->LoadingTxt->text(), "Loading " + std::to_string(static_cast<int>(fill * 100)) + "%");
      engine_->StepFrames(1);
    }
    EXPECT_EQ(engine_->scenes().activeSceneIndex(), 1) << steps;
    EXPECT_FALSE(m->Loading->activeSelf());
    EXPECT_FALSE(m->IsForceHideBannerAd);
    // A slow load shows the simulated target first, then the real progress past it.
    if (steps == 2000) {
      EXPECT_GT(shown, m->DummyLoadingvalue);
    }
  }
}

TEST_F(StartupTest, SessionsAreCountedAndASecondLoadFirstSceneOnlyHides) {
  Scenes(3);
  AdManager* m = Start(1);
  EXPECT_EQ(m->SessionCount, 0);
  EXPECT_EQ(tp::PlayerPrefs::GetInt("SessionCount"), 1);
  EXPECT_TRUE(m->Loading->activeSelf());
  engine_->StepFrames(10);
  ASSERT_EQ(engine_->scenes().activeSceneIndex(), 1);
  engine_->scenes().LoadScene(0);
  engine_->StepFrames(1);
  m->Loading->SetActive(true);
  m->LoadFirstScene();  // the welcome gift page closing
  EXPECT_FALSE(m->Loading->activeSelf());
  engine_->StepFrames(10);
  EXPECT_EQ(engine_->scenes().activeSceneIndex(), 0);
}

TEST_F(StartupTest, AWelcomeGiftThatOpensHoldsTheFirstSceneUntilItClosesAndOneThatDeclinesDoesNot) {
  for (bool opens : {true, false}) {
    TearDown();
    SetUp();
    Scenes(1);
    int asked = 0;
    AddPage(support::PageName::WelcomeGift, [&] { ++asked; })->opens = opens;
    AdManager* m = Start(1);
    engine_->StepFrames(30);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(engine_->scenes().activeSceneIndex(), opens ? 0 : 1) << opens;
    if (opens) {
      m->LoadFirstScene();  // the gift's closing
      engine_->StepFrames(30);
      EXPECT_EQ(engine_->scenes().activeSceneIndex(), 1);
    }
  }
}

TEST_F(StartupTest, AScreenOpenedBeforeTheLoadStartsStays) {
  Scenes(3);
  engine_->scenes().Register(3, "Levels", [](tp::GameObject&) {});
  AdManager* m = Start(1);
  engine_->scenes().LoadScene(3);
  engine_->StepFrames(10);
  EXPECT_EQ(engine_->scenes().activeSceneIndex(), 3);
  EXPECT_FALSE(m->Loading->activeSelf());
}

}  // namespace
