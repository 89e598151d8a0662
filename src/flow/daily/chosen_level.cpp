// The chosen level, let go at the first scene load that is not the game screen.
#include "flow/daily/chosen_level.h"

#include "platform/engine/engine.h"
#include "support/scene_index.h"

namespace screens = support::screens;

namespace flow::daily {

namespace {

// Holds one choice of level for the whole program in a function-local static, so that it outlives
// the scenes it is passed between. Set drops the former choice and its listener before storing the
// new one, and the first load of another scene than the game screen clears both. The launch code
// is kept apart: Clear leaves it alone.
struct Held {
  std::optional<Choice> choice;
  tp::Engine* engine = nullptr;
  int listener = -1;
  std::optional<std::string> launchCode;
};

Held& State() {
  static Held held;
  return held;
}

void StopListening() {
  Held& h = State();
  if (h.engine && h.listener >= 0 && h.engine == tp::Engine::current()) h.engine->scenes().RemoveSceneLoadedListener(h.listener);
  h.engine = nullptr;
  h.listener = -1;
}

}  // namespace

void ChosenLevel::Set(Choice choice) {
  Clear();
  Held& h = State();
  h.choice = std::move(choice);
  if (tp::Engine* engine = tp::Engine::current()) {
    h.engine = engine;
    h.listener = engine->scenes().AddSceneLoadedListener([](int buildIndex) {
      if (buildIndex != screens::kGame) Clear();
    });
  }
}

const Choice* ChosenLevel::Current() {
  const Held& h = State();
  return h.choice ? &*h.choice : nullptr;
}

void ChosenLevel::Clear() {
  StopListening();
  State().choice.reset();
}

void ChosenLevel::SetLaunchCode(std::string code) { State().launchCode = std::move(code); }

std::optional<std::string> ChosenLevel::TakeLaunchCode() {
  // A moved-from optional still counts as holding a value, so the reset below is what lets the
  // code be taken once.
  auto code = std::move(State().launchCode);
  State().launchCode.reset();
  return code;
}

}  // namespace flow::daily
