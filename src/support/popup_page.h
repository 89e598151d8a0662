// PopUpPage: what every pop-up page is to the rest of the game. Each page registers itself while it exists, so
// the back key, "is any pop-up open", the offers that wait for a free screen and the ad manager's page actions
// all ask one list; a new page derives from this and says when it is open, what the back key does on it and,
// when the framework opens it, its name. The list sits below the ad layer so that the manager can ask it too.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

namespace support {

// The pages the ad manager opens by name: its page actions, its outside links and its start-up.
enum class PageName { None, WelcomeGift, MenuAd, Rate, Share, GiftBox, WatchToUnlock, SocialButtons };

// How a log line names the page: "gift box", "menu cross-promotion".
const char* Describe(PageName name);

class PopUpPage : public tp::Component {
 public:
  PopUpPage();
  ~PopUpPage() override;

  // Showing over the screen: the back key and the screen's offers wait for it.
  virtual bool IsOpen() const = 0;
  // What the back key does while this page is on top; empty when it has no way out but a claim, or not yet.
  virtual std::function<void()> BackKeyAction() { return {}; }

  // The name the ad manager opens this page by; None for a page it never opens.
  virtual PageName Name() const { return PageName::None; }
  // Opening by name: the page's own opening; false when the page declines (the welcome gift once offered).
  virtual bool OpenByName() { return false; }
  virtual void CloseByName() {}

  // Every page that exists, in the order they were made.
  static const std::vector<PopUpPage*>& All();
  static bool AnyOpen();
  // The page named `name` (the latest made when a screen has two), or nullptr while none exists.
  static PopUpPage* Find(PageName name);

 protected:
  // `action`, when `button` takes a tap now: showing, grown in (a late button starts at zero size) and
  // interactable; otherwise empty.
  static std::function<void()> WhenTappable(const tp::Handle<tp::GameObject>& button, std::function<void()> action);
};

}  // namespace support
