// Scenes by build index: immediate and background loading, the scene-loaded notice, persistent objects.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"

namespace tp {

class Engine;

// Builds a scene's objects under its (still inactive) root. A scene may be built in several steps, which a
// background load spreads over frames.
using SceneStep = std::function<void(GameObject& root)>;

struct SceneDefinition {
  std::string name;
  std::vector<SceneStep> steps;
};

// A background load in progress: progress runs 0..0.9 while building and reaches 1 when the scene is active.
struct AsyncLoad {
  float progress = 0;
  bool isDone = false;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}
  ~SceneManager();

  void Register(int buildIndex, std::string name, SceneStep build);
  void Register(int buildIndex, SceneDefinition definition);
  bool Has(int buildIndex) const { return definitions_.count(buildIndex) != 0; }

  // Replaces the active scene at the end of this frame (returns false for an unknown index).
  bool LoadScene(int buildIndex);
  // Builds the scene step by step over the next frames, then swaps it in (a one-step scene with its step).
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);

  int activeSceneIndex() const { return activeIndex_; }
  const std::string& activeSceneName() const { return activeName_; }
  GameObject* activeRoot() const { return active_.get(); }

  // Whether a scene's files are all at hand. A scene that is not waits, the active one running on, and is built
  // once this says yes (a page fetches the later screens' pictures and sounds while its first ones show).
  // Unset, every scene is ready.
  using Readiness = std::function<bool(int buildIndex)>;
  void SetReadiness(Readiness ready) { ready_ = std::move(ready); }

  // Moves a top-level object to the persistent root so it survives loads.
  void DontDestroyOnLoad(GameObject* object);

  // The scene-loaded notice: listeners added and removed by id.
  using SceneLoadedListener = std::function<void(int buildIndex)>;
  int AddSceneLoadedListener(SceneLoadedListener listener);
  void RemoveSceneLoadedListener(int id);

  // Called by the engine at the end of each frame.
  void ProcessPending();
  // Destroys the active scene (engine shutdown).
  void Unload();

 private:
  struct Pending {
    int buildIndex = -1;
    std::unique_ptr<GameObject> root;
    size_t nextStep = 0;
    std::shared_ptr<AsyncLoad> async;
  };

  void Swap(Pending& pending);
  void Notify(int buildIndex);

  Engine& engine_;
  std::map<int, SceneDefinition> definitions_;
  std::unique_ptr<GameObject> active_;
  int activeIndex_ = -1;
  std::string activeName_;
  std::unique_ptr<Pending> pending_;
  std::map<int, SceneLoadedListener> listeners_;
  Readiness ready_;
  int nextListenerId_ = 1;
};

}  // namespace tp
