// PopUpPage: what every pop-up page is to the rest of the game. Each page registers itself while it exists, so
// the back key, "is any pop-up open" and the offers that wait for a free screen all ask one list; a new page
// derives from this and says when it is open and what the back key does on it.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

namespace retention {

class PopUpPage : public tp::Component {
 public:
  PopUpPage();
  ~PopUpPage() override;

  // Showing now.
  virtual bool IsOpen() const = 0;
  // What the back key does while this page is on top; empty when it has no way out but a claim, or not yet.
  virtual std::function<void()> BackKeyAction() { return {}; }

  // Every page that exists, in the order they were made.
  static const std::vector<PopUpPage*>& All();
  static bool AnyOpen();

 protected:
  // `action`, when `button` takes a tap now: showing, grown in (a late button starts at zero size) and
  // interactable; otherwise empty.
  static std::function<void()> WhenTappable(const tp::Handle<tp::GameObject>& button, std::function<void()> action);
};

}  // namespace retention
