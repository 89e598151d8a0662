// A screen's own sound player, made only when the persistent game object carries none.
#include "scenes/scene_sound.h"

#include "flow/sound.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "scenes/layout_kit.h"

using flow::Sound;

namespace scenes {
namespace {

bool HasPersistentSound() {
  tp::Engine* engine = tp::Engine::current();
  if (!Sound::instance || !engine) return false;
  const tp::GameObject* o = Sound::instance->gameObject();
  while (o && o->parent()) o = o->parent();
  return o == &engine->persistentRoot();
}

}  // namespace

void AddSceneSound(tp::GameObject* parent) {
  if (HasPersistentSound()) return;
  tp::GameObject* soundObject = layout::Node(parent, "Sound", {});
  auto* sound = soundObject->AddComponent<Sound>();
  sound->audioSource = soundObject->AddComponent<tp::AudioSource>();
  sound->loopAudioSource = soundObject->AddComponent<tp::AudioSource>();
}

}  // namespace scenes
