// GameMaster: one published copy, made from its template by the first screen that needs it.
#include "flow/screens/game_master.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace flow {

// Keeps one GameMaster for the run. Ensure makes the copy and Awake publishes it or discards a
// duplicate. Ensure hands back the published reference, not the copy, so a copy whose Awake
// published nothing yields nullptr.
GameMaster* GameMaster::Ensure(const tp::Template& gameMaster) {
  if (instance) return instance.get();
  tp::Engine* engine = tp::Engine::current();
  if (!engine || !gameMaster) return nullptr;
  tp::GameObject* copy = tp::Instantiate(gameMaster, &engine->persistentRoot());
  if (copy && !copy->GetComponent<GameMaster>()) tp::Log::Error("GameMaster template without a GameMaster");
  return instance.get();
}

void GameMaster::Awake() {
  if (instance && instance.get() != this) {
    gameObject()->SetActive(false);
    tp::Destroy(gameObject());
    return;
  }
  instance.Publish(this);
}

void GameMaster::OnDestroy() { instance.Withdraw(this); }

}  // namespace flow
