// What a tween changes on its object: start capture, in-between values and the exact end value, per kind.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/tween/path_curve.h"
#include "platform/tween/tween_args.h"

namespace tp {

// A target given as a whole vector and/or single components; the components win.
struct AxisTarget {
  std::optional<Vec3> all;
  std::optional<float> x, y, z;

  bool empty() const { return !all && !x && !y && !z; }
  // `base` with the given components replaced.
  Vec3 Over(Vec3 base) const {
    Vec3 v = all.value_or(base);
    if (x) v.x = *x;
    if (y) v.y = *y;
    if (z) v.z = *z;
    return v;
  }
};

class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual TweenKind kind() const = 0;
  // Captures the start value; returns the distance from start to end, which `speed` divides.
  virtual float Begin(GameObject& object) = 0;
  // Applies eased progress `e` (outside 0..1 for overshooting eases); returns the value for onUpdate.
  virtual float Apply(GameObject& object, float e) = 0;
  // Applies the end value exactly.
  virtual float Finish(GameObject& object) = 0;
};

enum class Relation { To, By };

// Reads and writes the position in the chosen frame.
Vec3 ReadPosition(const GameObject& object, bool isLocal);
void WritePosition(GameObject& object, Vec3 p, bool isLocal);

class MoveTrack : public TweenTrack {
 public:
  MoveTrack(Relation relation, AxisTarget target, bool isLocal)
      : relation_(relation), target_(target), isLocal_(isLocal) {}
  TweenKind kind() const override { return TweenKind::Move; }
  float Begin(GameObject& object) override;
  float Apply(GameObject& object, float e) override;
  float Finish(GameObject& object) override;

 private:
  Relation relation_;
  AxisTarget target_;
  bool isLocal_;
  Vec3 start_{}, end_{};
};

class PathTrack : public TweenTrack {
 public:
  PathTrack(std::vector<Vec3> points, bool isLocal, bool startFromCurrent)
      : points_(std::move(points)), isLocal_(isLocal), startFromCurrent_(startFromCurrent) {}
  TweenKind kind() const override { return TweenKind::Move; }
  float Begin(GameObject& object) override;
  float Apply(GameObject& object, float e) override;
  float Finish(GameObject& object) override;

 private:
  std::vector<Vec3> points_;
  bool isLocal_, startFromCurrent_;
  std::unique_ptr<PathCurve> curve_;
};

class ScaleTrack : public TweenTrack {
 public:
  ScaleTrack(Relation relation, AxisTarget target) : relation_(relation), target_(target) {}
  TweenKind kind() const override { return TweenKind::Scale; }
  float Begin(GameObject& object) override;
  float Apply(GameObject& object, float e) override;
  float Finish(GameObject& object) override;

 private:
  Relation relation_;
  AxisTarget target_;
  Vec3 start_{}, end_{};
};

class RotateTrack : public TweenTrack {
 public:
  RotateTrack(Relation relation, float degrees) : relation_(relation), degrees_(degrees) {}
  TweenKind kind() const override { return TweenKind::Rotate; }
  float Begin(GameObject& object) override;
  float Apply(GameObject& object, float e) override;
  float Finish(GameObject& object) override;

 private:
  Relation relation_;
  float degrees_;
  float start_ = 0, end_ = 0;
};

class ValueTrack : public TweenTrack {
 public:
  ValueTrack(float from, float to) : from_(from), to_(to) {}
  TweenKind kind() const override { return TweenKind::Value; }
  float Begin(GameObject&) override;
  float Apply(GameObject&, float e) override { return from_ + (to_ - from_) * e; }
  float Finish(GameObject&) override { return to_; }

 private:
  float from_, to_;
};

}  // namespace tp
