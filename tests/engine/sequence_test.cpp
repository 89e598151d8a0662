// Timed sequences: timing under the fixed-step clock, and ownership by their component.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace tp {
namespace {

// Measures when timed sequences resume by recording the frame number after each wait. The tests
// start these coroutines on an owner component, step the engine a known number of frames, and
// compare the recorded frames or how many there are. The owner also decides their fate, so
// pausing, disabling, deactivating and destroying it are each tried.
class Owner : public Component {
 public:
  std::vector<long long> marks;
  Sequence Waits(double seconds) {
    co_await Wait(seconds);
    marks.push_back(Time::frameCount());
  }
  Sequence Unscaled(double seconds) {
    co_await WaitUnscaled(seconds);
    marks.push_back(Time::frameCount());
  }
  // Has no end of its own, so the number of marks equals the number of frames in which it was
  // resumed.
  Sequence Forever() {
    for (;;) {
      co_await NextFrame();
      marks.push_back(Time::frameCount());
    }
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  Engine engine;
  // Uses engine in its initializer, so it must stay declared after it.
  Owner* owner = engine.persistentRoot().CreateChild("owner")->AddComponent<Owner>();
};

TEST_F(SequenceTest, WaitEndsOnTheFrameWhoseGameTimeReachesTheDelay) {
  struct Case { double seconds; long long frame; };
  // At 60 steps a second, 0.37 needs 22.2 steps and so ends on the 23rd. A zero wait still takes
  // one frame. 0.1f widens to slightly more than 0.1 yet must end on frame 6, so float rounding
  // may not cost an extra frame.
  for (Case c : {Case{0, 1}, Case{0.1f, 6}, Case{0.3, 18}, Case{0.37f, 23}, Case{1.0, 60}}) {
    owner->marks.clear();
    long long start = Time::frameCount();
    owner->StartSequence(owner->Waits(c.seconds));
    engine.StepFrames(70);
    ASSERT_EQ(owner->marks.size(), 1u) << c.seconds;
    EXPECT_EQ(owner->marks[0] - start, c.frame) << "delay " << c.seconds;
  }
}

TEST_F(SequenceTest, TimeScaleStretchesGameTimeWaitsButNotUnscaledOnes) {
  // At half scale each step adds 1/120 of a second of game time, so 0.5 takes 60 frames scaled and
  // 30 unscaled.
  Time::SetTimeScale(0.5f);
  owner->StartSequence(owner->Waits(0.5));
  owner->StartSequence(owner->Unscaled(0.5));
  engine.StepFrames(70);
  ASSERT_EQ(owner->marks.size(), 2u);
  EXPECT_EQ(owner->marks[0], 30) << "unscaled wait first";
  EXPECT_EQ(owner->marks[1], 60);
}

TEST_F(SequenceTest, APausedOwnerHoldsItsWaitsForTheTimeItWasPaused) {
  GameObject* parent = engine.persistentRoot().CreateChild("parent");
  Owner* held = parent->CreateChild("held")->AddComponent<Owner>();
  engine.StepFrames(1);
  const long long start = Time::frameCount();
  held->StartSequence(held->Waits(0.5));     // 30 frames
  held->StartSequence(held->Unscaled(0.5));  // 30 frames
  engine.StepFrames(10);
  parent->Pause();
  engine.StepFrames(100);
  parent->Resume();
  // 10 + 100 + 19 = 129 frames after the start, one short of the expected end. The pause is set on
  // the parent and must reach the child's sequences.
  engine.StepFrames(19);
  EXPECT_TRUE(held->marks.empty()) << "no wait ends while paused, nor early after it";
  engine.StepFrames(1);
  EXPECT_EQ(held->marks, (std::vector<long long>{start + 130, start + 130}))
      << "both end 20 frames after the pause, as they had 20 left";
}

TEST_F(SequenceTest, SequencesStopWithTheirOwnersActivityAndDestruction) {
  owner->StartSequence(owner->Forever());
  engine.StepFrames(3);
  EXPECT_EQ(owner->marks.size(), 3u);
  owner->gameObject()->SetActive(false);
  engine.StepFrames(3);
  owner->gameObject()->SetActive(true);
  engine.StepFrames(3);
  EXPECT_EQ(owner->marks.size(), 3u) << "deactivation ends the sequence for good";

  owner->StartSequence(owner->Forever());
  Destroy(owner->gameObject());
  engine.StepFrames(3);  // a destroyed owner must not be resumed (ASan would catch it)
}

// Disabling the component, unlike deactivating its object, leaves the sequence running: one mark
// for each of the two frames.
TEST_F(SequenceTest, DisabledComponentKeepsItsSequences) {
  owner->StartSequence(owner->Forever());
  owner->SetEnabled(false);
  engine.StepFrames(2);
  EXPECT_EQ(owner->marks.size(), 2u);
}

}  // namespace
}  // namespace tp
