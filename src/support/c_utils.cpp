/*
 * Starts scene loads by build index, either directly or through ScreenFader, which calls LoadScene
 * again without a fade once its fade-out time is over.
 */
#include "support/c_utils.h"

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "support/screen_fader.h"

namespace support {

bool CUtils::LoadScene(int sceneIndex, bool useScreenFader) {
  tp::Engine* engine = tp::Engine::current();
  if (!engine) {
    tp::Log::Error("LoadScene " + std::to_string(sceneIndex) + ": no engine is running");
    return false;
  }
  if (!useScreenFader) return engine->scenes().LoadScene(sceneIndex);
  if (!ScreenFader::instance) {
    tp::Log::Error("LoadScene " + std::to_string(sceneIndex) + " with a fade, but there is no ScreenFader");
    return false;
  }
  // Checked before the fade starts: the load comes only after the fade-out, and a failed one would
  // leave the screen covered, since only a loaded scene triggers the fade-in.
  if (!engine->scenes().Has(sceneIndex)) {
    tp::Log::Error("no scene with build index " + std::to_string(sceneIndex));
    return false;
  }
  ScreenFader::instance->GotoScene(sceneIndex);
  return true;
}

bool CUtils::ReloadScene(bool useScreenFader) {
  tp::Engine* engine = tp::Engine::current();
  if (!engine) return false;
  return LoadScene(engine->scenes().activeSceneIndex(), useScreenFader);
}

}  // namespace support
