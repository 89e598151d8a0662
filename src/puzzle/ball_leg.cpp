// BallLeg: straight legs, corner bends and the route's two ends.
#include "puzzle/ball_leg.h"

using rules::GetPathVector;
using rules::IsOpposite;

namespace puzzle {

std::vector<tp::Vec3> BallLeg(const rules::RouteStep& step, tp::Vec3 centre, float w) {
  if (!step.out) return {centre};  // the Goal (or a cell the walk could not pass)
  const tp::Vec3 o = GetPathVector(*step.out);
  const tp::Vec3 exitEdge = centre + o * (w / 2);
  if (!step.in || IsOpposite(*step.in, *step.out)) return {exitEdge};
  const tp::Vec3 e = GetPathVector(*step.in);
  return {centre + e * (w / 3), centre + (e + o) * (w * kBallBendInner), centre + o * (w / 3), exitEdge};
}

}  // namespace puzzle
