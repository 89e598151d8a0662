// The GameMaster template: what outlives every scene load of the game screens.
#include "scenes/game_master_prefab.h"

#include "flow/music.h"
#include "flow/screens/game_master.h"
#include "flow/sound.h"
#include "platform/audio/audio_source.h"
#include "scenes/common_prefabs.h"

using flow::GameMaster;
using flow::Music;
using flow::Sound;

namespace scenes::prefabs {

std::unique_ptr<tp::GameObject> MakeGameMaster() {
  auto root = std::make_unique<tp::GameObject>("GameMaster");
  // First, so a duplicate switches itself off before its players could publish themselves.
  root->AddComponent<GameMaster>();
  root->AddChild(MakeScreenFader());

  tp::GameObject* musicObject = root->CreateChild("Music");
  auto* music = musicObject->AddComponent<Music>();
  music->audioSource = musicObject->AddComponent<tp::AudioSource>();

  tp::GameObject* soundObject = root->CreateChild("Sound");
  auto* sound = soundObject->AddComponent<Sound>();
  sound->audioSource = soundObject->AddComponent<tp::AudioSource>();
  sound->loopAudioSource = soundObject->AddComponent<tp::AudioSource>();
  return root;
}

}  // namespace scenes::prefabs
