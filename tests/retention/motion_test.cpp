// The motion components under the fixed-step clock: where each starts, where it rests, and what a second
// activation does.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/pulse.h"
#include "platform/ui/redraw_area.h"
#include "retention/motion_components.h"

namespace {

// Checks motion components on plain objects while the test moves the engine's clock. A component
// starts its motion when its object becomes active, so the tests deactivate the object, add and
// configure the component, activate it, and then read the transform or opacity. A reading taken
// before any step shows the starting pose; one taken after StepSeconds shows progress or rest.
// Reactivate repeats the activation to show what each component remembers from the previous one.
class MotionTest : public ::testing::Test {
 protected:
  tp::Engine engine;
  tp::GameObject* parent = engine.persistentRoot().CreateChild("parent");
  tp::GameObject* o = parent->CreateChild("element");

  // No engine time passes between the two calls or after them, so a check right after this sees
  // the start of the new activation.
  void Reactivate() {
    o->SetActive(false);
    o->SetActive(true);
  }
};

TEST_F(MotionTest, MoveTweenAnimSlidesInFromEachSideAndIgnoresAnUnknownMode) {
  struct Case {
    MoveTweenAnim::eMOVE_MODE mode;
    tp::Vec3 start;
  };
  // The start lies 1000 units from the rest at (50, 20): Up begins at y = 20 + 1000 = 1020, Left
  // at x = 50 - 1000 = -950. The value 7 matches no enumerator and must leave the object at its
  // rest.
  const Case cases[] = {{MoveTweenAnim::eMOVE_MODE::Up, {50, 1020, 0}},
                        {MoveTweenAnim::eMOVE_MODE::Down, {50, -980, 0}},
                        {MoveTweenAnim::eMOVE_MODE::Left, {-950, 20, 0}},
                        {MoveTweenAnim::eMOVE_MODE::Right, {1050, 20, 0}},
                        {static_cast<MoveTweenAnim::eMOVE_MODE>(7), {50, 20, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    tp::GameObject* e = parent->CreateChild("slide");
    // Kept inactive until position and mode are set, because activation reads both.
    e->SetActive(false);
    e->SetLocalPosition({50, 20, 0});
    auto* anim = e->AddComponent<MoveTweenAnim>();
    anim->_moveMode = c.mode;
    e->SetActive(true);
    EXPECT_EQ(e->localPosition(), c.start);
    engine.StepSeconds(0.55);
    EXPECT_EQ(e->localPosition(), (tp::Vec3{50, 20, 0}));
  }
}

TEST_F(MotionTest, MoveTweenAnimKeepsItsStoredRestUnlessTheRestIsTheOrigin) {
  // Resting off the origin: a deactivation mid-slide snaps back and slides the full distance again.
  o->SetActive(false);
  o->SetLocalPosition({30, 40, 0});
  o->AddComponent<MoveTweenAnim>();
  o->SetActive(true);
  engine.StepSeconds(0.1);
  Reactivate();
  // The start is measured from the stored rest, 40 + 1000 = 1040, and not from wherever the
  // interrupted slide had got to.
  EXPECT_EQ(o->localPosition(), (tp::Vec3{30, 1040, 0}));
  engine.StepSeconds(0.55);
  EXPECT_EQ(o->localPosition(), (tp::Vec3{30, 40, 0}));

  // Resting at the origin: the rest is re-read at every activation, so a mid-slide spot becomes the rest.
  tp::GameObject* z = parent->CreateChild("origin");
  z->SetActive(false);
  z->AddComponent<MoveTweenAnim>();
  z->SetActive(true);
  engine.StepSeconds(0.05);
  const tp::Vec3 mid = z->localPosition();
  // Without some distance covered, the final check could not tell a re-read rest from the old one
  // at the origin.
  ASSERT_NE(mid.y, 0);
  z->SetActive(false);
  z->SetActive(true);
  engine.StepSeconds(0.55);
  EXPECT_EQ(z->localPosition(), mid);
}

TEST_F(MotionTest, ScaleTweenAnimPopsUpAndOncePerSceneSkipsLaterActivations) {
  o->SetActive(false);
  auto* anim = o->AddComponent<ScaleTweenAnim>();
  anim->DefaultScaleValue = {2, 2, 1};
  anim->IsAnimOncePerSceneActive = true;
  o->SetActive(true);
  // Only x and y grow from zero; z is already at its final 1.
  EXPECT_EQ(o->localScale(), (tp::Vec3{0, 0, 1}));
  engine.StepSeconds(0.55);
  EXPECT_EQ(o->localScale(), (tp::Vec3{2, 2, 1}));
  // Differs from both the zero start and the 2 of DefaultScaleValue, so a replay or a reset to the
  // default would show.
  o->SetLocalScale({1.5f, 1.5f, 1});
  Reactivate();
  EXPECT_EQ(o->localScale(), (tp::Vec3{1.5f, 1.5f, 1})) << "shown at once at its last scale";
  EXPECT_EQ(tp::Tween::Count(o), 0);
  // A skipped activation is not counted; the count reaches 2 only when the animation plays again
  // below.
  EXPECT_EQ(anim->Animcount, 1);

  anim->IsAnimOncePerSceneActive = false;
  Reactivate();
  EXPECT_EQ(o->localScale(), (tp::Vec3{0, 0, 1}));
  EXPECT_EQ(anim->Animcount, 2);
}

TEST_F(MotionTest, LoopScalePulsesAfterItsDelayAndRotateTurnsByItsSpeed) {
  o->SetActive(false);
  auto* pulse = o->AddComponent<LoopScaleTweenAnim>();
  pulse->_delay = 0.5f;
  o->SetActive(true);
  engine.StepSeconds(0.4);
  EXPECT_EQ(o->localScale(), (tp::Vec3{1, 1, 1})) << "still waiting";
  // 0.4 + 0.6 = 1.0 s since activation, less the 0.5 s delay, is 0.5 s of pulse. Another 0.5 s
  // brings the scale back down.
  engine.StepSeconds(0.6);  // 0.5 s into the pulse: at its peak
  EXPECT_NEAR(o->localScale().x, 1.1f, 0.01f);
  engine.StepSeconds(0.5);
  EXPECT_NEAR(o->localScale().x, 1.0f, 0.01f) << "and back";
  const auto* area = o->GetComponent<tp::RedrawArea>();
  ASSERT_NE(area, nullptr) << "the pulse redraws only its own area";
  EXPECT_FLOAT_EQ(area->maxScale, 1.1f);

  tp::GameObject* spin = parent->CreateChild("spin");
  auto* r = spin->AddComponent<Rotateobject>();
  r->speed = 90;
  engine.StepSeconds(1.0);
  EXPECT_NEAR(spin->localRotation(), -90, 0.5f) << "a quarter turn clockwise";
  EXPECT_NE(spin->GetComponent<tp::RedrawArea>(), nullptr) << "so does the endless spin";
  r->direction = Rotateobject::Direction::anticlockwise;
  spin->SetActive(false);
  spin->SetActive(true);
  // Reactivation keeps the angle: from -90, two seconds at 90 degrees per second the other way
  // give -90 + 180 = 90.
  engine.StepSeconds(2.0);
  EXPECT_NEAR(spin->localRotation(), 90, 1.0f);
}

TEST_F(MotionTest, LoopScaleRestsOnceLeftAloneAndEveryActivationStartsItAgain) {
  o->SetActive(false);
  auto* anim = o->AddComponent<LoopScaleTweenAnim>();
  anim->_time = 0.9f;  // the ruby's breath: 1.8 s there and back
  o->SetActive(true);
  // A swing begun just before restAfter runs out needs up to 1.8 s to finish, and the last breath
  // takes another 1.8 s; the extra 0.1 s is margin.
  engine.StepSeconds(anim->restAfter + 1.8 + 1.9);  // to the end of the swing under way, then the last breath
  const auto* pulse = o->GetComponent<tp::Pulse>();
  ASSERT_NE(pulse, nullptr);
  EXPECT_TRUE(pulse->resting());
  EXPECT_EQ(o->localScale(), (tp::Vec3{1, 1, 1}));
  EXPECT_EQ(tp::Tween::Count(o), 0);

  Reactivate();  // the page shows again
  engine.StepSeconds(0.9);
  EXPECT_NEAR(o->localScale().x, 1.1f, 0.01f);

  // Designer's choices: no rest; a single swing that stays up.
  anim->restAfter = 0;
  // A restAfter of 0 means the pulse never rests, so it is still swinging after a minute. The
  // pulse pointer taken earlier stays in use, as reactivation keeps the same component.
  Reactivate();
  engine.StepSeconds(60);
  EXPECT_TRUE(pulse->swinging());
  anim->_looptype = tp::LoopType::None;
  Reactivate();
  engine.StepSeconds(2);
  EXPECT_FALSE(pulse->swinging());
  EXPECT_NEAR(o->localScale().x, 1.1f, 1e-4f);
}

TEST_F(MotionTest, FadeEffectHandlerFadesFromItsModesStartToItsAmount) {
  o->SetActive(false);
  auto* image = o->AddComponent<tp::Image>();
  auto* fade = o->AddComponent<FadeEffectHandler>();
  o->SetActive(true);
  engine.StepSeconds(0.5);
  EXPECT_EQ(image->opacity(), 0) << "the construction defaults leave the image transparent";

  fade->fadeAmount = 0.8f;
  fade->fadeTime = 1;
  fade->fadeDelay = 0.5f;
  Reactivate();
  // The 0.5 s delay leaves 0.5 s of a 1 s fade, half of the way to 0.8, hence 0.4.
  engine.StepSeconds(1.0);
  EXPECT_NEAR(image->opacity(), 0.4f, 0.02f);
  engine.StepSeconds(0.6);
  EXPECT_NEAR(image->opacity(), 0.8f, 1e-4f);

  fade->_fademode = FadeEffectHandler::eFADE_MODE::fadeOut;
  fade->fadeAmount = 0.25f;
  Reactivate();
  // A fade out shows the image fully opaque as soon as it is activated, before its delay has run.
  EXPECT_EQ(image->opacity(), 1);
  engine.StepSeconds(1.6);
  EXPECT_NEAR(image->opacity(), 0.25f, 1e-4f);
}

}  // namespace
