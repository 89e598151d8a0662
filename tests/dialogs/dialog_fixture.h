// A bare screen with the dialog controller, its overlay, a toast and a sound player whose plays are recorded
// with their game time; plus a scriptable ad manager and a dialog template that closes at once.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "flow/dialogs/dialog_controller.h"
#include "flow/dialogs/dialog_overlay.h"
#include "flow/sound.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/animator.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/resources.h"
#include "platform/ui/text.h"
#include "scenes/common_prefabs.h"
#include "scenes/dialog_prefabs.h"
#include "support/toast.h"

namespace dialogs_test {

struct PlayRecord {
  double time = 0;
  std::string clip;
  float volume = 0;
};

// Every play, stamped with the game time; channels never stay busy.
class RecordingBackend : public tp::AudioBackend {
 public:
  explicit RecordingBackend(std::vector<PlayRecord>* out) : out_(out) {}
  int channelCount() const override { return 4; }
  bool Play(int, const tp::AudioClip& clip, bool, float volume) override {
    out_->push_back({tp::Time::time(), clip.name(), volume});
    return true;
  }
  void Halt(int) override {}
  void SetVolume(int, float) override {}
  bool IsPlaying(int) const override { return false; }

 private:
  std::vector<PlayRecord>* out_;
};

// Records the reports; a rewarded video answers with `videoAnswer` at once.
class FakeAdManager : public ads::AdManager {
 public:
  std::vector<std::string> reports;
  bool videoAnswer = true;
  int videosAsked = 0;

  void RunActions(PageType page, int lvlNo, int score) override {
    reports.push_back("page " + std::to_string(static_cast<int>(page)) + " " + std::to_string(lvlNo) + " " +
                      std::to_string(score));
  }
  void RunActions(Actiontype action, int lvlNo, int score) override {
    reports.push_back("action " + std::to_string(static_cast<int>(action)) + " " + std::to_string(lvlNo) + " " +
                      std::to_string(score));
  }
  void ShowRewardVideoWithCallback(RewardVideoCallback callback) override {
    ++videosAsked;
    if (callback) callback(videoAnswer);
  }
  void ShowToast(const std::string&) override {}
  void PrivayPolicyClick() override {}
  // Only records: none of the real manager's start-up runs.
  void Awake() override {}
  void Start() override {}
  void Update() override {}
  void OnDisable() override {}
  void OnEnable() override { instance.Publish(this); }
};

// A dialog with an animator but no hide animation: its close finishes at once.
inline std::unique_ptr<tp::GameObject> InstantDialog() {
  auto root = std::make_unique<tp::GameObject>("InstantDialog");
  root->AddComponent<flow::Dialog>();
  auto* animator = root->AddComponent<tp::Animator>();
  animator->AddState(flow::Dialog::kIdleState, {0, false, nullptr});
  return root;
}

// The type slot the instant dialog uses (one the game leaves empty).
inline constexpr flow::DialogType kInstant = flow::DialogType::InviteFriends;

class DialogTest : public ::testing::Test {
 protected:

  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    tp::Camera::main().SetWindowSize(720, 1280);
    tp::Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
    tp::Audio::InstallBackend(std::make_unique<RecordingBackend>(&plays_));
    engine_ = std::make_unique<tp::Engine>();
    tp::EventSystem::Install(*engine_);
    canvas_ = engine_->persistentRoot().CreateChild("Canvas");
    canvas_->SetSize({720, 1280});

    tp::GameObject* soundObject = canvas_->CreateChild("Sound");
    soundObject->SetActive(false);
    auto* sound = soundObject->AddComponent<flow::Sound>();
    sound->audioSource = soundObject->AddComponent<tp::AudioSource>();
    sound->loopAudioSource = soundObject->AddComponent<tp::AudioSource>();
    sound->buttonClips = {tp::AudioClip::Silent("button_default", 0.1)};
    for (const char* name : {"slide", "win", "get_star", "ball_end", "star1", "star2", "star3"})
      sound->otherClips.push_back(tp::AudioClip::Silent(name, 0.1));
    soundObject->SetActive(true);

    overlay_ = canvas_->AddChild(scenes::prefabs::MakeDialogOverlay())->GetComponent<tp::Image>();
    controller_ = canvas_->AddChild(scenes::prefabs::MakeDialogController())->GetComponent<flow::DialogController>();
    controller_->baseDialogs[static_cast<size_t>(kInstant)] = InstantDialog;
    controller_->onDialogsOpened.AddListener([this] { ++opened_; });
    controller_->onDialogsClosed.AddListener([this] { ++closed_; });
    canvas_->AddChild(scenes::prefabs::MakeToast());
    engine_->StepFrames(1);
  }

  void TearDown() override {
    engine_.reset();
    tp::Audio::InstallBackend(nullptr);
  }

  // A fresh copy of `type`, shown with `policy`; the handle reads empty once the copy is destroyed.
  tp::Handle<flow::Dialog> Show(flow::DialogType type, flow::DialogShow policy = flow::DialogShow::STACK) {
    flow::Dialog* d = controller_->GetDialog(type);
    controller_->ShowDialog(d, policy);
    return tp::Handle<flow::Dialog>(d);
  }
  // Long enough for any show or hide animation to finish.
  void Settle() { engine_->StepSeconds(0.5); }

  std::vector<tp::Handle<flow::Dialog>> Stack() const { return controller_->dialogs; }
  std::vector<std::string> Clips() const {
    std::vector<std::string> out;
    for (const auto& p : plays_) out.push_back(p.clip);
    return out;
  }
  std::string ToastText() const {
    if (!support::Toast::instance || !support::Toast::instance->messageTransform) return "";
    auto* t = support::Toast::instance->messageTransform->GetComponent<tp::Text>();
    return t && support::Toast::instance->isShowing ? t->text() : "";
  }

  std::unique_ptr<tp::Engine> engine_;
  tp::GameObject* canvas_ = nullptr;
  tp::Image* overlay_ = nullptr;
  flow::DialogController* controller_ = nullptr;
  std::vector<PlayRecord> plays_;
  int opened_ = 0, closed_ = 0;
};

}  // namespace dialogs_test
