// PopUpPage: the pages in the order they were made; a destroyed page leaves the list with its destructor.
#include "support/popup_page.h"

#include <algorithm>

#include "platform/ui/selectable.h"

namespace support {
namespace {

// The list holds plain pointers and owns no page. As a local static it is built on first use, so
// it exists before the first page registers.
std::vector<PopUpPage*>& Pages() {
  static std::vector<PopUpPage*> pages;
  return pages;
}

}  // namespace

const char* Describe(PageName name) {
  switch (name) {
    case PageName::None: return "unnamed";
    case PageName::WelcomeGift: return "welcome gift";
    case PageName::MenuAd: return "menu cross-promotion";
    case PageName::Rate: return "rate";
    case PageName::Share: return "share";
    case PageName::GiftBox: return "gift box";
    case PageName::WatchToUnlock: return "watch-to-unlock";
    case PageName::SocialButtons: return "social buttons";
  }
  return "unnamed";
}

PopUpPage::PopUpPage() { Pages().push_back(this); }

PopUpPage::~PopUpPage() { std::erase(Pages(), this); }

// This is the live list, not a copy: making or destroying a page while looping over it invalidates
// the loop.
const std::vector<PopUpPage*>& PopUpPage::All() { return Pages(); }

bool PopUpPage::AnyOpen() {
  return std::any_of(Pages().begin(), Pages().end(), [](const PopUpPage* p) { return p->IsOpen(); });
}

PopUpPage* PopUpPage::Find(PageName name) {
  // None is the default name shared by pages that are not opened by name, so searching for it
  // would return an arbitrary one.
  if (name == PageName::None) return nullptr;
  const auto found =
      std::find_if(Pages().rbegin(), Pages().rend(), [name](const PopUpPage* p) { return p->Name() == name; });
  return found == Pages().rend() ? nullptr : *found;
}

std::function<void()> PopUpPage::WhenTappable(const tp::Handle<tp::GameObject>& handle, std::function<void()> action) {
  const tp::GameObject* button = handle.get();
  if (!button || !button->activeInHierarchy()) return {};
  // A zero scale on an ancestor hides the button as surely as its own, so the whole parent chain
  // is checked.
  for (const tp::GameObject* o = button; o; o = o->parent())
    if (o->localScale().x <= 0 || o->localScale().y <= 0) return {};
  // A button without a Selectable counts as tappable; only one that is present and not
  // interactable blocks the action.
  const auto* control = button->GetComponent<tp::Selectable>();
  if (control && !control->IsInteractable()) return {};
  return action;
}

}  // namespace support
