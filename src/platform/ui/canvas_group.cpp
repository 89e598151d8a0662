// CanvasGroup: subtree alpha and the interaction switches, looked up through the ancestors.
#include "platform/ui/canvas_group.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace tp {

void CanvasGroup::SetAlpha(float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (alpha == alpha_) return;
  alpha_ = alpha;
  Engine::MarkDirty();
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->interactable_) return false;
  return true;
}

}  // namespace tp
