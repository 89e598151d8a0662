// TabDialog: a dialog with tab buttons, each showing its own content.
#pragma once

#include <vector>

#include "flow/dialogs/dialog.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace flow {

class TabDialog : public Dialog {
 public:
  std::vector<tp::Handle<tp::GameObject>> tabButtons;
  std::vector<tp::Handle<tp::GameObject>> tabContents;
  std::vector<tp::Handle<tp::GameObject>> tabNameObjects;
  std::vector<tp::Handle<tp::Text>> tabName;
  int currentTab = 0;

  void TabChanged(int index);
  // Changes the tab only when `index` is not the current one.
  void SetCurrentTab(int index);

  virtual void TabVisible(int index);
  virtual void TabSelected(int index);
  virtual void TabUnselected(int index);
};

}  // namespace flow
