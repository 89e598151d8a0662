// The resting pulse under the fixed-step clock: it swings while the player is about, eases to rest at scale 1 at
// the end of a swing once left alone, draws nothing at rest, and the next press, key or wheel notch starts it
// again.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/pulse.h"
#include "platform/ui/renderer.h"
#include "test_assets.h"

namespace tp {
namespace {

class PulseTest : public ::testing::Test {
 protected:
  PulseTest() {
    EventSystem::Install(engine);  // the input of each step
    renderer->Install(engine);
    square->SetSize({100, 100});
    square->AddComponent<Image>()->SetColor(Color::Hex(0xFF0000));
    pulse->peak = {1.1f, 1.1f, 1};
    pulse->swingTime = 0.5f;  // a whole cycle, there and back, is 1 s
    pulse->restAfter = 2;
  }
  ~PulseTest() override { Input::Reset(); }

  void Press(InputEvent::Type type = InputEvent::Type::PointerDown) {
    InputEvent e;
    e.type = type;
    e.screen = {10, 10};
    e.key = Key::Space;
    Input::Feed(e);
    engine.Step();
    if (type == InputEvent::Type::PointerDown) {
      e.type = InputEvent::Type::PointerUp;
      Input::Feed(e);
    }
  }
  // Steps until the pulse rests (at most `seconds`); the seconds it took.
  double UntilResting(double seconds) {
    double t = 0;
    while (!pulse->resting() && t < seconds) {
      engine.Step();
      t += Time::kStep;
    }
    return t;
  }

  testing::TestAssets assets;
  Engine engine;
  std::unique_ptr<Renderer> renderer = Renderer::CreateHeadless(720, 1280);
  GameObject* square = engine.persistentRoot().CreateChild("Square");
  Pulse* pulse = square->AddComponent<Pulse>();
};

TEST_F(PulseTest, LeftAloneItEndsItsSwingThenASmallerBreathAndRestsWithoutDrawing) {
  pulse->Play();
  engine.StepSeconds(0.5);
  EXPECT_NEAR(square->localScale().x, 1.1f, 0.002f) << "at the peak";
  engine.StepSeconds(1.5);  // 2 s: the end of a swing, as the player has been away for restAfter
  EXPECT_FALSE(pulse->swinging());
  // The last breath reaches half the swing and eases back.
  float highest = 1;
  while (!pulse->resting() && Time::time() < 10) {
    engine.Step();
    highest = std::max(highest, square->localScale().x);
  }
  EXPECT_NEAR(highest, 1.05f, 0.002f);
  EXPECT_NEAR(Time::time(), 3.0, 0.05) << "a swing up and one back";
  EXPECT_EQ(square->localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(Tween::Count(square), 0);

  engine.Step();  // the last change is drawn
  const long long draws = renderer->drawCount();
  engine.StepSeconds(30);
  EXPECT_EQ(renderer->drawCount(), draws) << "a resting pulse draws nothing";
}

TEST_F(PulseTest, APressKeyOrWheelStartsItAgainAndWhileSwingingPutsTheRestOff) {
  for (InputEvent::Type type : {InputEvent::Type::PointerDown, InputEvent::Type::KeyDown, InputEvent::Type::Scroll}) {
    SCOPED_TRACE(static_cast<int>(type));
    pulse->Play();
    ASSERT_LT(UntilResting(10), 10);
    const long long draws = renderer->drawCount();
    Press(type);
    EXPECT_TRUE(pulse->swinging());
    engine.StepSeconds(0.25);
    EXPECT_GT(square->localScale().x, 1.02f);
    EXPECT_GT(renderer->drawCount(), draws);

    // A press 1.5 s into the swinging: the rest comes 2 s after it, at the end of the swing then under way.
    engine.StepSeconds(1.25);
    Press(type);
    EXPECT_NEAR(UntilResting(10), 2.5 + 1.0, 0.05) << "swinging to 4 s, then the breath";
  }
  // A mouse moving over the screen is no press: the pulse rests on.
  InputEvent e;
  e.type = InputEvent::Type::PointerMove;
  Input::Feed(e);
  engine.Step();
  EXPECT_TRUE(pulse->resting());

  // A finger held down through a long drag keeps it swinging; the rest comes after it lifts.
  e.type = InputEvent::Type::PointerDown;
  Input::Feed(e);
  engine.StepSeconds(10);
  EXPECT_TRUE(pulse->swinging());
  e.type = InputEvent::Type::PointerUp;
  Input::Feed(e);
  engine.Step();
  EXPECT_LT(UntilResting(10), 2.0 + 1.0 + 1.0 + 0.05);
}

TEST_F(PulseTest, APressDuringTheLastBreathSwingsAgainOnceItHasSettled) {
  pulse->Play();
  engine.StepSeconds(2.25);  // a quarter of a second into the breath
  ASSERT_FALSE(pulse->swinging());
  Press();
  EXPECT_FALSE(pulse->swinging()) << "the breath is not cut short";
  engine.StepSeconds(0.75);
  EXPECT_TRUE(pulse->swinging());
  EXPECT_LT(square->localScale().x, 1.01f) << "from scale 1";
}

TEST_F(PulseTest, WithoutARestTimeOrWhileItsSubtreeIsPausedItSwingsOn) {
  pulse->restAfter = 0;
  pulse->Play();
  engine.StepSeconds(60);
  EXPECT_TRUE(pulse->swinging());

  // A paused subtree stands still, and its time does not count towards the rest.
  pulse->restAfter = 2;
  pulse->Play();
  square->Pause();
  engine.StepSeconds(10);
  EXPECT_TRUE(pulse->swinging());
  square->Resume();
  EXPECT_NEAR(UntilResting(10), 3.0, 0.05);
}

}  // namespace
}  // namespace tp
