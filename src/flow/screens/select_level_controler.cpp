// SelectLevelControler: the first scroll of the level grid.
#include "flow/screens/select_level_controler.h"

#include <algorithm>

#include "ads/ad_manager.h"
#include "flow/level_number.h"
#include "flow/prefs.h"

using ads::AdManager;

namespace flow {

float SelectLevelControler::ScrollFor(float buttonY, float viewHeight, float contentHeight) {
  // Past contentHeight - viewHeight the grid would end above the window's bottom edge.
  return std::clamp(-0.5f * viewHeight - buttonY, 0.0f, std::max(0.0f, contentHeight - viewHeight));
}

void SelectLevelControler::Start() {
  BaseController::Start();
  StartSequence(ScrollToFrontier());
}

tp::Sequence SelectLevelControler::ScrollToFrontier() {
  // The end of the first frame: every button has started and the grid is laid out.
  co_await tp::NextFrame();
  tp::GameObject* content = scrollContent.get();
  tp::GameObject* view = scrollRect.get();
  if (content && view && content->childCount() > 0) {
    const int index = std::clamp(Prefs::unlockedLevel(), 0, content->childCount() - 1);
    const float buttonY = content->GetChild(index)->localPosition().y;
    tp::Vec3 p = content->localPosition();
    content->SetLocalPosition({p.x, ScrollFor(buttonY, view->size().y, content->size().y), p.z});
  }
  if (AdManager::instance) AdManager::instance->RunActions(kPage, CurrentLevelNumber(), 0);
}

}  // namespace flow
