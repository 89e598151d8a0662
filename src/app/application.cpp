#include "app/application.h"

#include <cstdio>
#include <filesystem>

#include "ads/ad_manager.h"
#include "flow/c_player_prefs.h"
#include "flow/daily/chosen_level.h"
#include "flow/daily/daily_today.h"
#include "flow/screens/save_trouble_notice.h"
#include "platform/audio/audio.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/stop_signals.h"
#include "platform/engine/time.h"
#include "platform/services/analytics.h"
#include "platform/services/os.h"
#include "platform/store/data_folder_lock.h"
#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/resources.h"
#include "platform/ui/window.h"
#include "platform/ui/window_clock.h"
#include "retention/reward_clock.h"
#include "retention/welcome_gift_page.h"
#include "support/scene_index.h"

using ads::AdManager;
using flow::CPlayerPrefs;
using flow::SaveTroubleNotice;
using retention::WelcomeGiftPage;
namespace daily = flow::daily;
namespace screens = support::screens;

namespace app {
namespace {

// Still reachable, so a leak checker sees what is left to the process's end as held, not lost.
[[maybe_unused]] tp::Renderer* leftToProcessExit = nullptr;

}  // namespace

std::unique_ptr<App> App::Create(const Options& options, std::string& error) {
  std::unique_ptr<App> app(new App());
  if (!app->Init(options, error)) return nullptr;
  return app;
}

bool App::Init(const Options& options, std::string& error) {
  options_ = options;
  namespace fs = std::filesystem;
  if (options.headless) tp::services::Os::SetHeadless(true);

  // Assets: the generated pictures, sounds and fonts, and the committed level and configuration files.
  if (!options.assetsDir.empty()) tp::Resources::SetAssetsDir(options.assetsDir);
  tp::Resources::SetArtDensity(options.artDensity);
  const std::string& assets = tp::Resources::AssetsDir();
  std::error_code ec;
  if (!fs::is_directory(fs::path(assets) / "sprites", ec) || !fs::is_directory(fs::path(assets) / "fonts", ec)) {
    error = "no game assets in \"" + assets + "\" (build the game first, or pass --assets DIR)";
    return false;
  }

  // Settings.
  dataDir_ = options.dataDir.empty() ? tp::services::Os::PreferenceFolder() : options.dataDir;
  if (dataDir_.empty()) {
    error = "cannot find a folder for the settings (pass --data-dir DIR)";
    return false;
  }
  fs::create_directories(dataDir_, ec);
  if (ec) {
    error = "cannot create the settings folder \"" + dataDir_ + "\": " + ec.message();
    return false;
  }
  folderLock_ = tp::DataFolderLock::Acquire(dataDir_, error);  // two copies on one folder would undo each other
  if (!folderLock_) return false;
  // The debug log goes to a file beside the settings; the terminal gets warnings, or everything when verbose.
  tp::Log::SetFile((fs::path(dataDir_) / "debug.log").string());
  tp::Log::SetEcho(options.verbose ? tp::Log::Echo::All : tp::Log::Echo::Warnings);
  tp::PlayerPrefs::Install(tp::SqliteStore::Open((fs::path(dataDir_) / "settings.db").string()));
  CPlayerPrefs::LoadSaltSetting((fs::path(assets) / "config" / "settings.json").string());
  if (options.skipWelcomeGift) tp::PlayerPrefs::SetInt(WelcomeGiftPage::kOfferedKey, 1);
  tp::services::Analytics::SetDataDir(dataDir_);

  if (options.seed) tp::Random::Seed(*options.seed);

  engine_ = std::make_unique<tp::Engine>();
  SaveTroubleNotice::Install(*engine_);

  std::string noWindow;
  if (options.headless) {
    renderer_ = tp::Renderer::CreateHeadless(options.windowWidth, options.windowHeight);
  } else {
    // Only the level editor takes free text (level names); the daily page's level codes are plain letters and
    // digits, which need no compose keys.
    renderer_ = tp::Renderer::CreateWindowed(tp::services::Os::ProductName(), options.windowWidth,
                                             options.windowHeight, &noWindow, options.editor);
  }
  if (!renderer_) {
    error = options.headless ? "cannot create the off-screen renderer" : "cannot open a window: " + noWindow;
    return false;
  }
  renderer_->Install(*engine_);
  tp::EventSystem::Install(*engine_);

  if (!options.headless) {
    window_ = std::make_unique<tp::Window>(*renderer_);
    // The same fixed steps the tests and the harness run, paced to real time.
    wallClock_ = std::make_unique<tp::WindowClock>();
    frameLoop_ = std::make_unique<tp::FrameLoop>(*engine_, *wallClock_);
    window_->onBackground.AddListener([this](bool bg) { OnBackground(bg); });
    tp::services::Os::SetHandlers({
        .quit = [this] { quit_ = true; },
        .sendToBackground = [this] { window_->Minimize(); },
        .setFullScreen = [this](bool on) { window_->SetFullScreen(on); },
        .keepScreenAwake = [this](bool on) { window_->KeepAwake(on); },
    });
    if (options.fullScreen) window_->SetFullScreen(true);
    // F11 switches a desktop window to full screen and back: the player's choice, never the game's. Looked at in
    // every step, since one presented frame may run several.
    engine_->AddSystem(tp::FramePhase::AfterUpdate, [this] {
      if (tp::Input::GetKeyDown(tp::Key::F11)) window_->SetFullScreen(!window_->isFullScreen());
    });
  } else {
    tp::services::Os::SetHandlers({.quit = [this] { quit_ = true; }});
  }

  // The daily puzzle's date follows the clock the rewards read, which the harness can move.
  daily::Today::SetSource([] { return daily::Today::FromLocalSeconds(retention::RewardClock::LocalUnixSeconds()); });
  if (!options.levelCode.empty()) daily::ChosenLevel::SetLaunchCode(options.levelCode);

  RegisterScenes(engine_->scenes());
  engine_->scenes().AddSceneLoadedListener([this](int index) {
    if (index != screens::kStartup && drawsAtFirstScreen_ < 0) drawsAtFirstScreen_ = renderer_->drawCount();
    if (index == options_.exitOnScene && !exitSceneShown_) {
      exitSceneShown_ = true;
      drawsAtExitScene_ = renderer_->drawCount();
    }
  });
  engine_->scenes().LoadScene(FirstScene(options));
  Step();  // the first scene is up before anyone looks
  // A scripted start begins on a plain home screen: this session's menu ad counts as shown too.
  if (options.skipWelcomeGift)
    if (AdManager* manager = AdManager::instance.get()) manager->IsMenuAdShown = true;
#ifdef __EMSCRIPTEN__
  // The page makes its audio context while it loads, so that the browser holds it until the first gesture.
  audioAsked_ = true;
  tp::Audio::Init(options.headless);
#else
  // The loading screen and the first screen's first frame need no sound: the device opens after that frame, or
  // at a sound played before it (clips made before read their samples then).
  tp::Audio::OpenOnFirstPlay(options.headless);
#endif
  return true;
}

App::~App() {
  // The settings and the analytics lines logged so far are on disk before anything else can go wrong or take
  // time.
  tp::PlayerPrefs::Save();
  tp::services::Analytics::Flush();
  // No sound during the teardown; the device itself goes with the process, since closing it waits for the
  // audio thread to drain.
  if (tp::Audio::DeviceOpen()) tp::Audio::Silence();
  tp::services::Os::SetHandlers({});
  frameLoop_.reset();
  window_.reset();
  engine_.reset();  // scenes go before the renderer and the audio they use
  // The scenes' teardown still logs to the run's own destinations; only then the log returns to its defaults.
  tp::Log::SetFile("");
  tp::Log::SetEcho(tp::Log::Echo::All);
#ifndef __EMSCRIPTEN__
  if (!options_.headless) {
    // A desktop window, its renderer and GL context go with the process, as the audio device does: the window
    // system frees them at its end, and tearing them down here waited on the display and the GL driver's
    // threads. (A page keeps running after the game ends, so the browser build still closes them.)
    leftToProcessExit = renderer_.release();
  }
#endif
  renderer_.reset();
  tp::PlayerPrefs::Save();  // whatever the teardown stored
}

int FirstScene(const Options& options) { return options.editor ? screens::kEditor : screens::kStartup; }

void App::OnBackground(bool inBackground) {
  // Out of sight, the game is paused: no sound (it resumes where it was), everything saved.
  if (inBackground) tp::Audio::PauseAll();
  else tp::Audio::ResumeAll();
  engine_->BroadcastApplicationPause(inBackground);  // the rewards store the leave time here
  tp::PlayerPrefs::Save();  // a phone may end a backgrounded app without telling it
}

void App::ReadWindowEvents() {
  if (window_ && !window_->PollEvents()) quit_ = true;
}

void App::Step() {
  // Events are read when this step waits for its time; steps already due (a still screen wakes once for several)
  // follow straight after, with nothing new to read.
  const bool due = frameLoop_ && frameLoop_->lag() + 1e-9 >= tp::Time::kStep;
  if (window_ && !due && !window_->PollEvents()) quit_ = true;
  NoticeStopSignal();
  if (frameLoop_) frameLoop_->StepOnce();
  else if (options_.drawOnDemand) engine_->Tick();  // the renderer draws when the frame is read
  else engine_->Step();
  NoticeExitScene();
  OpenAudioAfterFirstScreen();
}

void App::NoticeStopSignal() {
  if (int signal = tp::StopSignals::Received()) {
    stopSignal_ = signal;
    quit_ = true;
  }
}

void App::OpenAudioAfterFirstScreen() {
  if (audioAsked_ || drawsAtFirstScreen_ < 0 || renderer_->drawCount() <= drawsAtFirstScreen_ || quit_) return;
  audioAsked_ = true;
  tp::Audio::Init(options_.headless);
}

void App::NoticeExitScene() {
  if (exitSceneShown_ && renderer_->drawCount() > drawsAtExitScene_ && !quit_) {
    // Said at once, so a benchmark can time the first frame without the shutdown that follows.
    std::printf("presented scene %d\n", options_.exitOnScene);
    std::fflush(stdout);
    quit_ = true;
  }
}

int App::RunWindowed() {
  if (!frameLoop_) return RunHeadless();
  // As many fixed steps as real time asks for (a stall is caught up only so far), one draw, then asleep until the
  // next step is due or input arrives: an idle screen costs almost nothing.
  while (!quit_) {
    RunFrame();
    if (!quit_) frameLoop_->WaitForNextStep();
  }
  return stopSignal_ ? 128 + stopSignal_ : 0;
}

void App::RunFrame() {
  if (!window_->PollEvents()) {
    quit_ = true;
    return;
  }
  NoticeStopSignal();
  if (quit_) return;
  frameLoop_->RunFrame();
  NoticeExitScene();
  OpenAudioAfterFirstScreen();
}

int App::RunHeadless() {
  // Ten minutes of game time at most, so a run without an end still stops.
  for (long long frame = 0; !quit_ && frame < 60LL * 600; ++frame) Step();
  if (stopSignal_) return 128 + stopSignal_;
  return quit_ ? 0 : 1;
}

}  // namespace app
