// A smooth curve through a list of points (centripetal Catmull-Rom), measured by arc length.
#pragma once

#include <vector>

#include "platform/engine/vec.h"

namespace tp {

// The curve passes through every point in order. The centripetal form is used because the points of a path
// are often unevenly spaced, where the uniform form can overshoot into loops and cusps. Positions are looked
// up by distance travelled along the curve, so a tween that advances the distance evenly moves at an even
// speed whatever the spacing of the points.
class PathCurve {
 public:
  // Repeated neighbouring points are merged; an empty list gives a curve that stays at the origin.
  explicit PathCurve(std::vector<Vec3> points);

  float Length() const { return length_; }
  // The point `distance` along the curve, clamped to [0, Length()]; the ends are exactly the first and
  // last points.
  Vec3 PointAtDistance(float distance) const;
  const std::vector<Vec3>& points() const { return points_; }

  // Arc-length samples per segment: enough that chord and arc differ by well under 0.1% on the paths games
  // use (a handful of points, bends of up to 90 degrees between them).
  static constexpr int kSamplesPerSegment = 48;

 private:
  // The point at parameter u (0..1) of segment `segment` (between points_[segment] and points_[segment+1]).
  Vec3 Evaluate(int segment, float u) const;

  struct Sample {
    float distance;  // arc length from the start of the curve
    int segment;
    float u;
  };

  std::vector<Vec3> points_;
  std::vector<Sample> samples_;
  float length_ = 0;
};

}  // namespace tp
