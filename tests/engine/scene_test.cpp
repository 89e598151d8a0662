// Scenes: immediate and background loads, the scene-loaded notice and persistent objects.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace tp {
namespace {

// Two scenes are registered with a hand-stepped engine, one built by a single function and one by
// three, and the tests request loads and step until they take effect. The listener collects the
// index of each scene announced, which shows the order of loads and that none is reported twice.
// Handles taken before a load tell whether the old objects went or lived on.
class Marker : public Component {};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register(0, "first", [](GameObject& root) { root.CreateChild("A")->AddComponent<Marker>(); });
    engine.scenes().Register(1, SceneDefinition{"second", {[](GameObject& root) { root.CreateChild("B1"); },
                                                           [](GameObject& root) { root.CreateChild("B2"); },
                                                           [](GameObject& root) { root.CreateChild("B3"); }}});
    engine.scenes().AddSceneLoadedListener([this](int i) { loaded.push_back(i); });
  }
  Engine engine;
  std::vector<int> loaded;
};

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
  engine.scenes().LoadScene(0);
  // The request is only noted here; there is no active scene until a step has run.
  EXPECT_EQ(engine.scenes().activeRoot(), nullptr);
  engine.Step();
  ASSERT_NE(engine.scenes().activeRoot(), nullptr);
  Handle<GameObject> a(engine.scenes().activeRoot()->Find("A"));
  EXPECT_TRUE(a);
  EXPECT_TRUE(a->activeInHierarchy());
  engine.scenes().LoadScene(1);
  engine.Step();
  EXPECT_FALSE(a) << "the old scene's objects are gone";
  EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
  EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
  // Index 7 was never registered, so the request is refused at once.
  EXPECT_FALSE(engine.scenes().LoadScene(7));
}

TEST_F(SceneTest, BackgroundLoadReportsProgressOverFrames) {
  auto op = engine.scenes().LoadSceneAsync(1);
  std::vector<float> progress;
  while (!op->isDone) {
    engine.Step();
    progress.push_back(op->progress);
  }
  // Three build functions and a swap make four frames: progress reads 0.3 after the first, 0.9
  // after the third, and 1 once the scene is in.
  EXPECT_EQ(progress.size(), 4u);
  EXPECT_NEAR(progress[0], 0.3f, 1e-6);
  EXPECT_NEAR(progress[2], 0.9f, 1e-6);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_NE(engine.scenes().activeRoot()->Find("B3"), nullptr);
  EXPECT_EQ(loaded, (std::vector<int>{1}));
}

// A scene built in one step has no progress between to show: its background load swaps it in with that step.
TEST_F(SceneTest, ABackgroundLoadOfOneStepSwapsInTheFrameItIsBuilt) {
  auto op = engine.scenes().LoadSceneAsync(0);
  engine.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(op->progress, 1.0f);
  EXPECT_EQ(engine.scenes().activeSceneIndex(), 0);
  EXPECT_NE(engine.scenes().activeRoot()->Find("A"), nullptr);
  EXPECT_EQ(loaded, (std::vector<int>{0}));
}

// A scene whose files are not all there yet waits, unbuilt, with the active one running on; it is built once it
// is ready, however it was asked for.
TEST_F(SceneTest, AScenesLoadWaitsUntilItIsReady) {
  bool filesHere = false;
  std::vector<int> asked;
  // Scene 0 is ready from the start, so only scene 1 is held back, and each query is recorded for
  // the count at the end.
  engine.scenes().SetReadiness([&](int i) {
    asked.push_back(i);
    return i == 0 || filesHere;
  });
  engine.scenes().LoadScene(0);
  engine.Step();
  auto op = engine.scenes().LoadSceneAsync(1);
  // Five frames are more than the four a ready load of scene 1 takes, so only the readiness answer
  // can be holding it.
  for (int frame = 0; frame < 5; ++frame) engine.Step();
  EXPECT_EQ(engine.scenes().activeSceneIndex(), 0) << "the first scene runs on";
  EXPECT_EQ(op->progress, 0.0f);
  EXPECT_FALSE(op->isDone);
  filesHere = true;
  while (!op->isDone) engine.Step();
  EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
  EXPECT_NE(engine.scenes().activeRoot()->Find("B3"), nullptr);
  EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
  const size_t asks = asked.size();
  for (int frame = 0; frame < 3; ++frame) engine.Step();
  EXPECT_EQ(asked.size(), asks) << "asked only while a load waits";
}

TEST_F(SceneTest, PersistentObjectsSurviveLoads) {
  engine.scenes().LoadScene(0);
  engine.Step();
  GameObject* a = engine.scenes().activeRoot()->Find("A");
  Handle<GameObject> h(a);
  // This has to come before the next load's step, which destroys what is still under the old
  // scene's root. The object moves under the persistent root, where the last check finds it.
  engine.scenes().DontDestroyOnLoad(a);
  engine.scenes().LoadScene(1);
  engine.Step();
  EXPECT_TRUE(h);
  EXPECT_TRUE(h->activeInHierarchy());
  EXPECT_EQ(engine.persistentRoot().Find("A"), h.get());
}

}  // namespace
}  // namespace tp
