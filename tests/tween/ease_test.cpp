// Easing curves, one by one: their ends, their middle, and the overshoot of the back and spring curves.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/ease.h"

namespace tp {
namespace {

// A curve and the value it must have halfway, which tells apart curves that share the same ends.
struct EaseCase {
  Ease kind;
  float half;  // the curve at progress 0.5
};

// The middles follow from the usual formulas. Ease-out-cubic gives 1 - 0.5^3 = 0.875 and
// ease-out-expo 1 - 2^-5 = 0.96875. The two back curves mirror each other, so their middles,
// -0.0876975 and 1.0876975, add up to 1.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},          {Ease::Spring, 1.0510158f},     {Ease::EaseInQuad, 0.25f},
    {Ease::EaseOutQuad, 0.75f},    {Ease::EaseInOutQuad, 0.5f},    {Ease::EaseOutCubic, 0.875f},
    {Ease::EaseInOutSine, 0.5f},   {Ease::EaseOutExpo, 0.96875f},  {Ease::EaseInBack, -0.0876975f},
    {Ease::EaseOutBack, 1.0876975f},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndHasItsMiddle) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(EaseName(c.kind));
    EXPECT_EQ(Evaluate(c.kind, 0), 0.0f);
    // Compared exactly, without a tolerance: the bare formula 1 - 2^(-10t) of ease-out-expo would
    // reach only about 0.99902 here.
    EXPECT_EQ(Evaluate(c.kind, 1), 1.0f);
    EXPECT_NEAR(Evaluate(c.kind, 0.5f), c.half, 1e-5f);
  }
}

// The lowest and highest value of a curve over [0, 1].
std::pair<float, float> Range(Ease kind) {
  // Starting from the two ends means that lo is at most 0 and hi at least 1, so a result of
  // exactly 0 or 1 says that no sample went beyond that end.
  float lo = 0, hi = 1;
  for (int i = 0; i <= 1000; ++i) {
    float v = Evaluate(kind, i / 1000.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  return {lo, hi};
}

TEST(EaseTest, BackCurvesOvershootByAboutTenPercentOnTheirSide) {
  auto [inLo, inHi] = Range(Ease::EaseInBack);
  EXPECT_NEAR(inLo, -0.1f, 0.002f);
  EXPECT_EQ(inHi, 1.0f) << "ease-in-back pulls back only at the start";
  auto [outLo, outHi] = Range(Ease::EaseOutBack);
  EXPECT_NEAR(outHi, 1.1f, 0.002f);
  EXPECT_EQ(outLo, 0.0f) << "ease-out-back overshoots only at the end";
}

TEST(EaseTest, SpringOvershootsThenSettlesOnTheEnd) {
  auto [lo, hi] = Range(Ease::Spring);
  EXPECT_GT(hi, 1.05f);
  EXPECT_EQ(lo, 0.0f);
  // Range tells only how far the curve goes, not when, so single points check that it dips under 1
  // and has nearly settled by 0.95.
  EXPECT_LT(Evaluate(Ease::Spring, 0.8f), 1.0f) << "swings back below the end";
  EXPECT_NEAR(Evaluate(Ease::Spring, 0.95f), 1.0f, 0.01f);
}

TEST(EaseTest, PlainCurvesRiseSteadilyWithinTheirEnds) {
  // The back and spring curves are left out because they leave the range from 0 to 1 or turn back
  // on the way.
  for (Ease kind : {Ease::Linear, Ease::EaseInQuad, Ease::EaseOutQuad, Ease::EaseInOutQuad, Ease::EaseOutCubic,
                    Ease::EaseInOutSine, Ease::EaseOutExpo}) {
    SCOPED_TRACE(EaseName(kind));
    float previous = 0;
    for (int i = 1; i <= 100; ++i) {
      float v = Evaluate(kind, i / 100.0f);
      // Equal neighbours are allowed, so a curve may be flat but may not fall.
      ASSERT_GE(v, previous) << "at " << i / 100.0f;
      ASSERT_LE(v, 1.0f);
      previous = v;
    }
  }
}

}  // namespace
}  // namespace tp
