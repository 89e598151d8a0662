// Scene loading behind the fade, timed tasks, the toast queue and where the toast sits, on the fixed-step clock.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/resources.h"
#include "platform/ui/text.h"
#include "scenes/common_prefabs.h"
#include "support/c_utils.h"
#include "support/screen_fader.h"
#include "support/timer.h"
#include "support/toast.h"

using support::CUtils;
using support::ScreenFader;
using support::Timer;
using support::Toast;
namespace prefabs = scenes::prefabs;

namespace {

// Runs an Engine step by step and checks how timers, the screen fader and toasts behave as time
// passes. The base fixture resets the shared input and camera state and installs the event system,
// after which Tap can press buttons through the same input path as a real pointer. ToastTest adds
// a toast under the persistent root, and ToastPlacementTest repeats one check over several button
// layouts. Results appear only as the engine is stepped, so the order of calls and steps is part
// of each test.
class Probe : public tp::Component {};

class SupportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
    tp::Input::Reset();
    // Tap converts canvas positions through this camera, so the window size has to be set first.
    tp::Camera::main().SetWindowSize(720, 1280);
    tp::EventSystem::Install(engine);
  }
  // Press and release go into separate frames, so each Tap also moves the clock on by two steps.
  void Tap(tp::Vec2 canvas) {
    for (auto type : {tp::InputEvent::Type::PointerDown, tp::InputEvent::Type::PointerUp}) {
      tp::InputEvent e;
      e.type = type;
      e.screen = tp::Camera::main().CanvasToScreen(canvas);
      tp::Input::Feed(e);
      engine.Step();
    }
  }
  tp::Engine engine;
};

TEST_F(SupportTest, DelayZeroRunsOnTheNextFrameAndTasksDieWithTheirOwner) {
  auto* owner = engine.persistentRoot().CreateChild("owner")->AddComponent<Probe>();
  int ran = 0;
  Timer::Schedule(owner, 0, [&] { ++ran; });
  EXPECT_EQ(ran, 0) << "never at once";
  EXPECT_EQ(Timer::behaviour.get(), owner);
  engine.Step();
  EXPECT_EQ(ran, 1);

  Timer::Schedule(owner, 0.5f, [&] { ++ran; });
  owner->gameObject()->SetActive(false);
  // One second is well past the 0.5 s delay, so a task that had survived would have run by now.
  engine.StepSeconds(1);
  // The owner must be active again for the next task. The dropped one must not come back with it:
  // the count stays at 1 to the end.
  owner->gameObject()->SetActive(true);
  Timer::Schedule(owner, 0.5f, [&] { ++ran; });
  tp::Destroy(owner->gameObject());
  engine.StepSeconds(1);
  EXPECT_EQ(ran, 1) << "deactivated and destroyed owners drop their tasks";
}

TEST_F(SupportTest, FadedLoadBlocksTouchesUntilTheFadeInEnds) {
  int clicks = 0;
  // Both scenes use this builder, so a tap at the centre would count in either of them if nothing
  // blocked it.
  auto buildWithButton = [&clicks](tp::GameObject& root) {
    tp::GameObject* b = root.CreateChild("Button");
    b->SetSize({200, 200});
    b->AddComponent<tp::Image>();
    b->AddComponent<tp::Button>()->onClick.AddListener([&clicks] { ++clicks; });
  };
  engine.scenes().Register(0, "a", buildWithButton);
  engine.scenes().Register(1, "b", buildWithButton);
  // The fader hangs under the persistent root, outside the scenes it covers, so it is still there
  // after the switch.
  engine.persistentRoot().AddChild(prefabs::MakeScreenFader());
  engine.scenes().LoadScene(0);
  engine.Step();
  Tap({0, 0});
  ASSERT_EQ(clicks, 1) << "a plain load leaves the screen uncovered";

  double start = tp::Time::time();
  ASSERT_TRUE(CUtils::LoadScene(1, true));
  Tap({0, 0});
  EXPECT_EQ(clicks, 1) << "blocked during the fade-out";
  while (engine.scenes().activeSceneIndex() != 1) engine.Step();
  // The new scene becomes active when the fade-out ends, one DURATION after the call. The
  // tolerance is one and a half frames at 60 steps a second, 0.025 s.
  EXPECT_NEAR(tp::Time::time() - start, ScreenFader::DURATION, 1.5 / 60);
  EXPECT_TRUE(ScreenFader::instance->blocker->enabled());
  // Stops 0.05 s before the fade-in ends. The tap takes two frames, about 0.033 s, so it still
  // falls inside the fade.
  engine.StepSeconds(ScreenFader::DURATION - 0.05);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1) << "still blocked while the new scene fades in";
  engine.StepSeconds(0.1);
  EXPECT_FALSE(ScreenFader::instance->blocker->enabled());
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
}

TEST_F(SupportTest, FadedLoadWithoutAFaderFailsAndLoadsNothing) {
  engine.scenes().Register(1, "b", [](tp::GameObject&) {});
  EXPECT_FALSE(CUtils::LoadScene(1, true));
  // Gives a load that was wrongly queued the chance to show up; -1 is the index while no scene is
  // active.
  engine.Step();
  EXPECT_EQ(engine.scenes().activeSceneIndex(), -1);
}

class ToastTest : public SupportTest {
 protected:
  void SetUp() override {
    SupportTest::SetUp();
    // The engine's object tree owns the toast; this pointer is borrowed.
    toast = engine.persistentRoot().AddChild(prefabs::MakeToast())->GetComponent<Toast>();
  }
  Toast* toast = nullptr;
};

TEST_F(ToastTest, IdleToastShowsAtOnceAndWidensItsPanelOneFrameLater) {
  ASSERT_TRUE(Toast::Show("You don't have enough rubies", 2));
  EXPECT_TRUE(toast->isShowing);
  EXPECT_TRUE(toast->messageTransform->activeSelf());
  // Read before the step, while the panel still has its old width. The EXPECT_NE below makes sure
  // that the width really had to change.
  float before = toast->backgroundTransform->size().x;
  engine.Step();
  float expected = toast->messageTransform->GetComponent<tp::Text>()->preferredWidth() + Toast::kPanelPadding;
  EXPECT_NE(before, expected);
  EXPECT_FLOAT_EQ(toast->backgroundTransform->size().x, expected);
}

TEST_F(ToastTest, SecondMessageOfTheSameFrameWaitsTooLongAndIsDropped) {
  toast->ShowMessage("first", 2);
  toast->ShowMessage("second", 2);
  // The first message was shown at once and does not count; only the second is waiting.
  EXPECT_EQ(toast->queue.size(), 1u);
  engine.StepSeconds(2.0 + Toast::kHideTime + 0.05);
  EXPECT_FALSE(toast->isShowing) << "the second had waited 2.75 s, so it was dropped";
  EXPECT_TRUE(toast->queue.empty());
  EXPECT_FALSE(toast->messageTransform->activeSelf());
}

TEST_F(ToastTest, MessageThatWaitedLessThanTwoSecondsIsShownNext) {
  toast->ShowMessage("first", 0.5f);
  toast->ShowMessage("second", 1);
  // The second message waits while the first is shown for 0.5 s and then hides. That stays under
  // two seconds, so it is kept.
  engine.StepSeconds(0.5 + Toast::kHideTime + 0.05);
  EXPECT_TRUE(toast->isShowing);
  EXPECT_EQ(toast->messageTransform->GetComponent<tp::Text>()->text(), "second");
}

// Buttons near the toast's place (0, -420), as rects centred at `centre` (canvas units).
struct ButtonSpot {
  tp::Vec2 centre, size;
  // An inactive button is created as well, but the panel may cover it.
  bool active = true;
};
struct PlacementCase {
  const char* name;
  std::vector<ButtonSpot> buttons;
  float panelY;  // where the panel's centre ends up
};

class ToastPlacementTest : public ToastTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ToastPlacementTest, PanelSitsClearOfEveryShowingButtonNearestItsPlace) {
  const PlacementCase& c = GetParam();
  for (const ButtonSpot& b : c.buttons) {
    tp::GameObject* o = engine.persistentRoot().CreateChild("Button");
    o->SetSize(b.size);
    o->SetLocalPosition({b.centre.x, b.centre.y, 0});
    o->AddComponent<tp::Image>();
    o->AddComponent<tp::Button>();
    o->SetActive(b.active);
  }
  engine.Step();
  toast->ShowMessage("You don't have enough rubies", 2);
  engine.StepSeconds(0.5);  // sized, placed and fully grown
  const tp::GameObject* panel = toast->backgroundTransform;
  const float half = panel->size().y / 2;
  // With the bar at -470 the panel goes up to -470 + 50 + 12 + 36 = -372. A button at -330, 80
  // high, reaches down to -370 and would overlap it there, so in that case the panel goes below
  // the bar, to -520 - 12 - 36 = -568.
  EXPECT_NEAR(panel->position().y, c.panelY, 1e-3);
  EXPECT_NEAR(panel->position().x, 0, 1e-3);
  for (const ButtonSpot& b : c.buttons) {
    if (!b.active) continue;
    // Clear when the panel's bottom is a margin above the button's top, or its top a margin below
    // the button's bottom. In the first bar case the bottom is -372 - 36 = -408 and the limit is
    // -420 + 12 = -408, so the 0.02 absorbs rounding.
    const bool apartInY = panel->position().y - half >= b.centre.y + b.size.y / 2 + Toast::kButtonMargin - 0.02f ||
                          panel->position().y + half <= b.centre.y - b.size.y / 2 - Toast::kButtonMargin + 0.02f;
    // Measures from x = 0, which holds because the panel was just found to be centred there.
    const bool apartInX = std::abs(b.centre.x) - b.size.x / 2 >= panel->size().x / 2 + Toast::kButtonMargin - 0.02f;
    EXPECT_TRUE(apartInY || apartInX) << "a button at " << b.centre.x << ", " << b.centre.y;
  }

  // Shown again once the buttons are gone, it returns to its own place.
  for (const auto& child : engine.persistentRoot().children())
    if (child->name() == "Button") child->SetActive(false);
  // Waits until the first toast is fully gone; otherwise "again" would be queued instead of shown
  // at once.
  engine.StepSeconds(2 + Toast::kHideTime + 0.1);
  toast->ShowMessage("again", 1);
  engine.StepSeconds(0.1);
  EXPECT_NEAR(panel->position().y, -420, 1e-3);
}

// The panel is 72 high, so half is 36; the margin is 12.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ToastPlacementTest,
    ::testing::Values(PlacementCase{"NothingNear", {{{0, 300}, {200, 100}}}, -420},
                      PlacementCase{"BarBelowMovesItUp", {{{-200, -470}, {100, 100}}, {{0, -470}, {100, 100}}},
                                    -470 + 50 + 12 + 36},
                      PlacementCase{"BarAndAButtonAboveSendItBelow",
                                    {{{0, -470}, {100, 100}}, {{0, -330}, {300, 80}}}, -520 - 12 - 36},
                      PlacementCase{"InactiveButtonDoesNotCount", {{{0, -420}, {300, 100}, false}}, -420},
                      PlacementCase{"FarToTheSide", {{{340, -420}, {40, 40}}}, -420}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
