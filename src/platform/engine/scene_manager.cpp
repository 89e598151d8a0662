#include "platform/engine/scene_manager.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace tp {

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, SceneStep build) {
  Register(buildIndex, SceneDefinition{std::move(name), {std::move(build)}});
}

void SceneManager::Register(int buildIndex, SceneDefinition definition) {
  // Registering an index again replaces its earlier definition.
  definitions_[buildIndex] = std::move(definition);
}

bool SceneManager::LoadScene(int buildIndex) {
  if (!Has(buildIndex)) {
    Log::Error("no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  pending_ = std::make_unique<Pending>();
  pending_->buildIndex = buildIndex;
  return true;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  auto async = std::make_shared<AsyncLoad>();
  if (!Has(buildIndex)) {
    Log::Error("no scene with build index " + std::to_string(buildIndex));
    // Marked done at once, so a caller waiting on the result does not wait forever.
    async->isDone = true;
    return async;
  }
  pending_ = std::make_unique<Pending>();
  pending_->buildIndex = buildIndex;
  pending_->async = async;
  return async;
}

void SceneManager::ProcessPending() {
  if (!pending_) return;
  Pending& p = *pending_;
  if (!p.root && ready_ && !ready_(p.buildIndex)) return;
  const SceneDefinition& def = definitions_.at(p.buildIndex);
  if (!p.root) p.root = std::make_unique<GameObject>(def.name);
  if (p.async) {
    // One build step per frame; the swap happens on the frame after the last step, so the progress shown
    // between steps reaches 0.9. A scene built in one step has no progress to show: it swaps in with its step.
    if (p.nextStep < def.steps.size()) {
      def.steps[p.nextStep++](*p.root);
      p.async->progress = 0.9f * static_cast<float>(p.nextStep) / static_cast<float>(def.steps.size());
      if (def.steps.size() > 1) return;
    }
  } else {
    while (p.nextStep < def.steps.size()) def.steps[p.nextStep++](*p.root);
  }
  std::unique_ptr<Pending> done = std::move(pending_);
  Swap(*done);
}

void SceneManager::Swap(Pending& p) {
  if (active_) {
    // The old scene goes first, so its instances are gone before the new scene publishes its own.
    engine_.FlushDestroyed();
    engine_.DestroyNow(std::move(active_));
  }
  // The active scene's fields are set before SetSceneRoot, which runs Awake and OnEnable, so those
  // callbacks already see the new scene as current.
  active_ = std::move(p.root);
  activeIndex_ = p.buildIndex;
  activeName_ = definitions_.at(p.buildIndex).name;
  active_->SetSceneRoot(true);
  if (p.async) {
    p.async->progress = 1;
    p.async->isDone = true;
  }
  Engine::MarkDirty();
  Notify(p.buildIndex);
}

void SceneManager::Unload() {
  // A waiting load is dropped even when no scene is active.
  pending_.reset();
  if (!active_) return;
  engine_.FlushDestroyed();
  engine_.DestroyNow(std::move(active_));
  activeIndex_ = -1;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Swap destroys only the active scene's tree, so an object moved under the persistent root
  // outlives it, keeping its canvas position.
  object->SetParent(&engine_.persistentRoot(), true);
}

int SceneManager::AddSceneLoadedListener(SceneLoadedListener listener) {
  int id = nextListenerId_++;
  listeners_[id] = std::move(listener);
  return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) { listeners_.erase(id); }

void SceneManager::Notify(int buildIndex) {
  // Listeners may add or remove listeners while being told.
  std::vector<int> ids;
  // Working from copied ids, a listener added during the round is not called in it, and one
  // removed before its turn is skipped.
  for (auto& [id, _] : listeners_) ids.push_back(id);
  for (int id : ids)
    if (auto it = listeners_.find(id); it != listeners_.end()) {
      // Called through a copy, because a listener that removes itself would otherwise destroy the
      // function while it runs.
      auto fn = it->second;
      fn(buildIndex);
    }
}

}  // namespace tp
