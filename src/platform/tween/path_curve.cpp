// Centripetal Catmull-Rom curve with an arc-length table.
#include "platform/tween/path_curve.h"

#include <algorithm>
#include <cmath>

namespace tp {

namespace {

// Below this, two neighbouring points count as one (a zero-length span would give the curve no direction).
constexpr float kSamePoint = 1e-4f;

Vec3 Mix(Vec3 a, Vec3 b, float ta, float tb, float t) {
  return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
}

}  // namespace

PathCurve::PathCurve(std::vector<Vec3> points) {
  for (Vec3 p : points)
    if (points_.empty() || Vec3::Distance(points_.back(), p) > kSamePoint) points_.push_back(p);
  if (points_.empty()) points_.push_back({});

  samples_.push_back({0, 0, 0});
  Vec3 previous = points_.front();
  for (int s = 0; s + 1 < static_cast<int>(points_.size()); ++s)
    for (int j = 1; j <= kSamplesPerSegment; ++j) {
      float u = static_cast<float>(j) / kSamplesPerSegment;
      Vec3 p = Evaluate(s, u);
      length_ += Vec3::Distance(previous, p);
      samples_.push_back({length_, s, u});
      previous = p;
    }
}

Vec3 PathCurve::Evaluate(int segment, float u) const {
  const int last = static_cast<int>(points_.size()) - 1;
  Vec3 p1 = points_[static_cast<size_t>(segment)];
  Vec3 p2 = points_[static_cast<size_t>(segment + 1)];
  if (u <= 0) return p1;
  if (u >= 1) return p2;
  // The ends are extended by mirroring their neighbour, so the curve leaves the first point heading for the
  // second and arrives at the last from the one before.
  Vec3 p0 = segment > 0 ? points_[static_cast<size_t>(segment - 1)] : p1 * 2 - p2;
  Vec3 p3 = segment + 2 <= last ? points_[static_cast<size_t>(segment + 2)] : p2 * 2 - p1;

  // Knot spacing by the square root of the distance (centripetal parameterisation), via the Barry-Goldman
  // pyramid. Merged neighbours keep every span positive.
  float t0 = 0;
  float t1 = t0 + std::sqrt(Vec3::Distance(p0, p1));
  float t2 = t1 + std::sqrt(Vec3::Distance(p1, p2));
  float t3 = t2 + std::sqrt(Vec3::Distance(p2, p3));
  float t = t1 + (t2 - t1) * u;
  Vec3 a1 = Mix(p0, p1, t0, t1, t);
  Vec3 a2 = Mix(p1, p2, t1, t2, t);
  Vec3 a3 = Mix(p2, p3, t2, t3, t);
  Vec3 b1 = Mix(a1, a2, t0, t2, t);
  Vec3 b2 = Mix(a2, a3, t1, t3, t);
  return Mix(b1, b2, t1, t2, t);
}

Vec3 PathCurve::PointAtDistance(float distance) const {
  if (distance <= 0 || samples_.size() < 2) return points_.front();
  if (distance >= length_) return points_.back();
  auto it = std::lower_bound(samples_.begin() + 1, samples_.end(), distance,
                             [](const Sample& s, float d) { return s.distance < d; });
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  // The sample before the first of a segment is the previous segment's end, i.e. this segment at u = 0.
  float ua = a.segment == b.segment ? a.u : 0.0f;
  float span = b.distance - a.distance;
  float f = span > 0 ? (distance - a.distance) / span : 0.0f;
  return Evaluate(b.segment, ua + (b.u - ua) * f);
}

}  // namespace tp
