// WorldController: the world list: the items fly in from the right one after another.
#pragma once

#include "flow/screens/base_controller.h"

namespace flow {

class WorldController : public BaseController {
 public:
  static inline tp::InstanceRef<WorldController> instance;

  static constexpr float kEntryDelay = 0.1f;  // before the first item moves
  static constexpr float kItemTime = 0.25f;   // each item's flight
  static constexpr float kItemGap = 0.05f;    // between the starts of two items

  tp::Handle<tp::GameObject> rootCanvas;
  // The parent of the world items, in world order.
  tp::Handle<tp::GameObject> scrollContent;

  // Refreshes every world item.
  void UpdateUI();

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  tp::Sequence EnterItems();
};

}  // namespace flow
