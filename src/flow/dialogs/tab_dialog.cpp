// TabDialog: switching tabs.
#include "flow/dialogs/tab_dialog.h"

#include "flow/buttons/my_button.h"

namespace flow {

// Runs in full even for the tab already selected. With three buttons and index 1, contents 0 and 2
// go off and 1 goes on.
void TabDialog::TabChanged(int index) {
  MyButton::PlayClickSound();
  currentTab = index;
  for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i) {
    TabVisible(i);
    if (i == index) TabSelected(i);
    else TabUnselected(i);
  }
}

void TabDialog::SetCurrentTab(int index) {
  // `currentTab` starts at 0, so a first call with 0 neither switches contents nor clicks.
  if (index != currentTab) TabChanged(index);
}

void TabDialog::TabVisible(int) {}

void TabDialog::TabSelected(int index) {
  // There may be fewer contents than buttons.
  if (index < static_cast<int>(tabContents.size()))
    if (tp::GameObject* content = tabContents[static_cast<size_t>(index)].get()) content->SetActive(true);
}

void TabDialog::TabUnselected(int index) {
  if (index < static_cast<int>(tabContents.size()))
    if (tp::GameObject* content = tabContents[static_cast<size_t>(index)].get()) content->SetActive(false);
}

}  // namespace flow
