// Animator: default state, triggers (consumed by the transition they fire), bools, clip ends, time modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/ui/animator.h"

namespace tp {
namespace {

// Builds a small dialog state machine and checks which state it is in after an exact number of
// engine steps. Triggers and bools set by a test take effect in the next step, where a transition
// may fire and the current clip writes its progress into the object's x position. The listener
// collects the entered states in order, so a test can compare the whole route and not just the
// end.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = engine.persistentRoot().CreateChild("Dialog");
    animator = object->AddComponent<Animator>();
    // Each clip writes its state's progress into the object's x position: 0..1 for Open, 10.. for Idle, etc.
    auto clip = [](float base, float duration, bool loop) {
      // x reveals both clip and progress: halfway through Open it is 0.5, halfway through Idle
      // 10.5. `base` is captured by value because the clip outlives this call.
      return AnimationClip{duration, loop, [base](GameObject& o, float t) { o.SetLocalPosition({base + t, 0, 0}); }};
    };
    // Added first, which makes it the default state.
    animator->AddState("Closed", clip(-10, 0, false));
    animator->AddState("Open", clip(0, 0.5f, false));
    animator->AddState("Idle", clip(10, 1, true));
    animator->AddState("Close", clip(20, 0.25f, false));
    // The parts are source, target, trigger, bool conditions and whether to wait for the clip's
    // end.
    animator->AddTransition({"Closed", "Open", "show", {}, false});
    animator->AddTransition({"Open", "Idle", "", {}, true});
    // An empty source matches whatever state is current, so "hide" works from Idle without a
    // transition of its own, provided "locked" is false.
    animator->AddTransition({"", "Close", "hide", {{"locked", false}}, false});
    animator->AddTransition({"Close", "Closed", "", {}, true});
    // Registered before the first step, so entering the default state is recorded too.
    animator->onStateEntered.AddListener([&](const std::string& s) { entered.push_back(s); });
  }
  Engine engine;
  GameObject* object = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> entered;
};

TEST_F(AnimatorTest, TriggersBoolsAndClipEndsMoveBetweenStates) {
  engine.Step();
  EXPECT_EQ(animator->currentStateName(), "Closed") << "the first state is the default";
  animator->SetTrigger("show");
  engine.Step();
  EXPECT_TRUE(animator->IsInState("Open"));
  EXPECT_FALSE(animator->IsTriggerSet("show")) << "the transition used up its trigger";
  engine.StepFrames(15);  // a quarter of a second into a half-second clip
  EXPECT_TRUE(animator->IsInState("Open"));
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-3);
  EXPECT_NEAR(object->localPosition().x, 0.5f, 1e-3);
  // 15 frames finish the clip, and one more leaves room for the transition.
  engine.StepFrames(16);
  EXPECT_TRUE(animator->IsInState("Idle")) << "Open goes on to Idle once it has played through";

  animator->SetBool("locked", true);
  animator->SetTrigger("hide");
  engine.StepFrames(3);
  EXPECT_TRUE(animator->IsInState("Idle")) << "the bool condition holds the transition back";
  EXPECT_TRUE(animator->IsTriggerSet("hide")) << "an unused trigger waits";
  // The waiting trigger is still set, so the next step fires without a second SetTrigger.
  animator->SetBool("locked", false);
  engine.Step();
  EXPECT_TRUE(animator->IsInState("Close"));
  engine.StepSeconds(0.25);
  engine.Step();
  EXPECT_TRUE(animator->IsInState("Closed"));
  EXPECT_EQ(entered, (std::vector<std::string>{"Closed", "Open", "Idle", "Close", "Closed"}));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAndScaledTimeCanBeIgnored) {
  engine.Step();
  animator->SetTrigger("show");
  // No step ran in between, so no transition could use the trigger.
  animator->ResetTrigger("show");
  engine.StepFrames(2);
  EXPECT_TRUE(animator->IsInState("Closed"));

  Time::SetTimeScale(0);
  animator->Play("Open");
  engine.StepFrames(10);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0) << "paused game time holds a scaled animator";
  animator->SetUpdateMode(Animator::UpdateMode::Unscaled);
  // 15 real frames are 0.25 s of a 0.5 s clip. The ten frozen frames are not made up for.
  engine.StepFrames(15);
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-3) << "an unscaled animator runs on while the game is paused";
  Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, MarksTheScreenDirtyOnlyWhilePlaying) {
  animator->Play("Open");
  engine.StepSeconds(0.6);
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->Play("Close");
  // Close lasts 0.25 s, which leaves ample time to reach Closed and come to rest.
  engine.StepSeconds(0.5);
  ASSERT_TRUE(animator->IsInState("Closed"));
  Engine::TakeDirty();
  engine.StepFrames(3);
  EXPECT_FALSE(Engine::IsDirty()) << "a finished clip leaves an idle screen alone";
  animator->Play("Idle");
  // Discards any mark made by Play itself, so the next one must come from the step.
  Engine::TakeDirty();
  engine.Step();
  EXPECT_TRUE(Engine::IsDirty()) << "a looping clip keeps drawing";
}

}  // namespace
}  // namespace tp
