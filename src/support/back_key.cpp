// The pop-ups' first claim on the back key: the pages drawn last are on top; each names the button the back key
// stands for.
#include "support/back_key.h"

#include <functional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "support/popup_page.h"

namespace back_key {
namespace {

struct OpenPopUp {
  const tp::GameObject* object;
  std::function<void()> close;  // empty: no way out but a claim, or not yet
};

std::vector<OpenPopUp> OpenPopUps() {
  std::vector<OpenPopUp> open;
  for (support::PopUpPage* page : support::PopUpPage::All())
    if (page->IsOpen()) open.push_back({page->gameObject(), page->BackKeyAction()});
  return open;
}

// Where `o` comes in the drawing order: the active screen first, then the objects kept across screens; within
// a tree, children after their parent and in their order.
std::vector<int> DrawPlace(const tp::GameObject* o) {
  std::vector<int> place;
  for (; o->parent(); o = o->parent()) place.insert(place.begin(), o->GetSiblingIndex());
  tp::Engine* engine = tp::Engine::current();
  place.insert(place.begin(), engine && o == &engine->persistentRoot() ? 1 : 0);
  return place;
}

// One answer per frame of one engine.
struct Answered {
  const tp::Engine* engine = nullptr;
  long long frame = -1;
  bool popUpUp = false;
};
Answered answered;

}  // namespace

bool OverlayTookIt() {
  if (!tp::Input::GetKeyDown(tp::Key::Back)) return false;
  const tp::Engine* engine = tp::Engine::current();
  if (answered.engine == engine && answered.frame == tp::Time::frameCount()) return answered.popUpUp;
  std::vector<OpenPopUp> open = OpenPopUps();
  answered = {engine, tp::Time::frameCount(), !open.empty()};
  if (open.empty()) return false;
  const OpenPopUp* top = &open.front();
  for (const OpenPopUp& p : open)
    if (DrawPlace(p.object) > DrawPlace(top->object)) top = &p;
  if (top->close) top->close();
  return true;
}

}  // namespace back_key
