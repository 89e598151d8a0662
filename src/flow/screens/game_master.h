// GameMaster: the persistent object of the game screens (screen fader, music and sound players); one per run.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

namespace flow {

class GameMaster : public tp::Component {
 public:
  static inline tp::InstanceRef<GameMaster> instance;

  // Makes a copy of `gameMaster` under the engine's persistent root when no GameMaster is published yet;
  // returns the published one (nullptr without an engine or a template).
  static GameMaster* Ensure(const tp::Template& gameMaster);

  // Publishes itself; a later copy that finds one published switches itself off (before its players could
  // publish themselves over the live ones) and is destroyed.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace flow
