// The tracks of each tween kind: what they read at start, write at each step, and land on at the end.
#include "platform/tween/tween_track.h"

#include <cmath>

namespace tp {

// Works out the start, in-between and end values of each tween kind. Begin fixes start and end and
// returns the distance between them; for the kinds that change the transform, Apply and Finish
// rely on those stored values, so Begin has to run first. Apply blends from the stored start
// instead of adding to the object's present value, so rounding does not build up and other writes
// to the same property are overwritten at the next step.
Vec3 ReadPosition(const GameObject& object, bool isLocal) {
  return isLocal ? object.localPosition() : object.position();
}

void WritePosition(GameObject& object, Vec3 p, bool isLocal) {
  if (isLocal) object.SetLocalPosition(p);
  else object.SetPosition(p);
}

// ---- move --------------------------------------------------------------------------------------------------

float MoveTrack::Begin(GameObject& object) {
  start_ = ReadPosition(object, isLocal_);
  // Components not given keep their start value under To and add 0 under By: from (1, 2, 3) with
  // only x = 5, To ends at (5, 2, 3) and By at (6, 2, 3).
  end_ = relation_ == Relation::To ? target_.Over(start_) : start_ + target_.Over({});
  return Vec3::Distance(start_, end_);
}

float MoveTrack::Apply(GameObject& object, float e) {
  WritePosition(object, Vec3::Lerp(start_, end_, e), isLocal_);
  return e;
}

float MoveTrack::Finish(GameObject& object) {
  WritePosition(object, end_, isLocal_);
  return 1;
}

// ---- path --------------------------------------------------------------------------------------------------

float PathTrack::Begin(GameObject& object) {
  std::vector<Vec3> points;
  if (startFromCurrent_) points.push_back(ReadPosition(object, isLocal_));
  points.insert(points.end(), points_.begin(), points_.end());
  // Built here and not in the constructor, because the first point may be where the object stands
  // when the tween starts. Apply needs this curve.
  curve_ = std::make_unique<PathCurve>(std::move(points));
  return curve_->Length();
}

float PathTrack::Apply(GameObject& object, float e) {
  WritePosition(object, curve_->PointAtDistance(e * curve_->Length()), isLocal_);
  return e;
}

float PathTrack::Finish(GameObject& object) {
  WritePosition(object, points_.back(), isLocal_);  // the given point itself, not a merged neighbour
  return 1;
}

// ---- scale -------------------------------------------------------------------------------------------------

float ScaleTrack::Begin(GameObject& object) {
  start_ = object.localScale();
  // By multiplies, so a component not given counts as 1: from (2, 2, 2) with only y = 3, By ends
  // at (2, 6, 2) and To at (2, 3, 2).
  end_ = relation_ == Relation::To ? target_.Over(start_) : start_ * target_.Over({1, 1, 1});
  return Vec3::Distance(start_, end_);
}

float ScaleTrack::Apply(GameObject& object, float e) {
  object.SetLocalScale(Vec3::Lerp(start_, end_, e));
  return e;
}

float ScaleTrack::Finish(GameObject& object) {
  object.SetLocalScale(end_);
  return 1;
}

// ---- rotation ----------------------------------------------------------------------------------------------

float RotateTrack::Begin(GameObject& object) {
  start_ = object.localRotation();
  end_ = relation_ == Relation::To ? degrees_ : start_ + degrees_;
  // The angle is not wrapped: To from 350 to 10 turns back through 340 degrees, not forward
  // through 20.
  return std::fabs(end_ - start_);
}

float RotateTrack::Apply(GameObject& object, float e) {
  object.SetLocalRotation(start_ + (end_ - start_) * e);
  return e;
}

float RotateTrack::Finish(GameObject& object) {
  object.SetLocalRotation(end_);
  return 1;
}

// ---- value -------------------------------------------------------------------------------------------------

float ValueTrack::Begin(GameObject&) { return std::fabs(to_ - from_); }

}  // namespace tp
