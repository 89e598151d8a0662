/*
 * Keeps one list of the pages that exist, filled by the constructor and emptied by the destructor,
 * and answers from it whether a page is open. It also lets a page's back key do only what a tap on
 * its button could do.
 */
#include "retention/popup_page.h"

#include <algorithm>

#include "platform/ui/selectable.h"

namespace retention {
namespace {

// Built on first use, so the list is ready however early a page is constructed.
std::vector<PopUpPage*>& Pages() {
  static std::vector<PopUpPage*> pages;
  return pages;
}

}  // namespace

PopUpPage::PopUpPage() { Pages().push_back(this); }

PopUpPage::~PopUpPage() { std::erase(Pages(), this); }

const std::vector<PopUpPage*>& PopUpPage::All() { return Pages(); }

bool PopUpPage::AnyOpen() {
  return std::any_of(Pages().begin(), Pages().end(), [](const PopUpPage* p) { return p->IsOpen(); });
}

std::function<void()> PopUpPage::WhenTappable(const tp::Handle<tp::GameObject>& handle, std::function<void()> action) {
  const tp::GameObject* button = handle.get();
  if (!button || !button->activeInHierarchy()) return {};
  // An ancestor scaled to zero hides the button too, so the whole parent chain is checked.
  for (const tp::GameObject* o = button; o; o = o->parent())
    if (o->localScale().x <= 0 || o->localScale().y <= 0) return {};
  // A button without a Selectable counts as interactable.
  const auto* control = button->GetComponent<tp::Selectable>();
  if (control && !control->IsInteractable()) return {};
  return action;
}

}  // namespace retention
