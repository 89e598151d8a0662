// Plain tween settings records that other components carry: a speed-based move and a press scale.
#pragma once

#include "platform/tween/ease.h"
#include "platform/tween/tween_args.h"

namespace retention {

struct TweenArgs {
  float speed = 0.7f;
  tp::LoopType loopType = tp::LoopType::None;
  tp::Ease easeType = tp::Ease::Linear;
};

struct ScaleItem {
  bool enabled = false;
  float scaleNormal = 1.0f;
  float scaleTo = 1.2f;
  float time = 0.3f;
};

}  // namespace retention
