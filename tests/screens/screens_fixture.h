// A headless game with a private data folder, opened straight on one screen after the progress is set up.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/app_fixture.h"
#include "flow/marlune_utils.h"
#include "flow/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace screens_test {

class ScreensTest : public test_common::AppTest {
 protected:
  ScreensTest() : AppTest("screens") {}
  void BeforeStart(app::Options& o) override {
    flow::lastMusicIndex = 0;
    flow::lastMusicTime = 0;
    o.windowWidth = 720;
    o.windowHeight = 1280;
  }

  // Replaces the start-up scene (whose GameMaster stays) by `scene` at once and lets it start.
  void Open(int scene) {
    game_->engine().scenes().LoadScene(scene);
    harness_->Wait(0.1);
    ASSERT_EQ(scene, activeScene());
  }
  // Runs the frames of a faded scene change to its end.
  void AfterFade() { harness_->Wait(1.0); }

  int activeScene() { return game_->engine().scenes().activeSceneIndex(); }
  tp::GameObject* Find(const std::string& path) { return harness_->Find(path); }
  std::string Tap(const std::string& path) { return harness_->Tap(path); }
  std::string Key(const std::string& name) { return harness_->Key(name); }
  bool Active(const std::string& path) {
    tp::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  std::string TextAt(const std::string& path) {
    tp::GameObject* o = Find(path);
    tp::Text* t = o ? o->GetComponent<tp::Text>() : nullptr;
    return t ? t->text() : "<no text at " + path + ">";
  }
};

}  // namespace screens_test
