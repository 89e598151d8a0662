// SelectLevelControler: the level grid: once laid out, it scrolls so the frontier level is in view.
#pragma once

#include "flow/screens/base_controller.h"

namespace flow {

class SelectLevelControler : public BaseController {
 public:
  // The parent of the level buttons, in level order (its pivot at its top edge), and the visible window of
  // the scrolling grid (its pivot at its top edge too, so the content's local y is how far it has scrolled).
  tp::Handle<tp::GameObject> scrollContent;
  tp::Handle<tp::GameObject> scrollRect;

  // The content's local y that centres the button at `buttonY` in the window, kept within the scroll range.
  static float ScrollFor(float buttonY, float viewHeight, float contentHeight);

  void Start() override;
  // The page the grid reports once it is laid out.
  static constexpr ads::PageType kPage = ads::PageType::LvlSelection;
  std::optional<ads::PageType> BannerPage() const override { return kPage; }

 private:
  tp::Sequence ScrollToFrontier();
};

}  // namespace flow
