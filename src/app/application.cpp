#include "app/application.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "flow/c_player_prefs.h"
#include "flow/screens/save_trouble_notice.h"
#include "platform/audio/audio.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/stop_signals.h"
#include "platform/services/analytics.h"
#include "platform/services/os.h"
#include "platform/store/data_folder_lock.h"
#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/resources.h"
#include "platform/ui/window.h"
#include "scenes/editor_scene.h"

namespace app {
namespace {

std::string PreferenceFolder() {
  char* path = SDL_GetPrefPath("tilepath", "Tilepath");
  if (!path) return "";
  std::string p(path);
  SDL_free(path);
  return p;
}

}  // namespace

std::unique_ptr<App> App::Create(const Options& options, std::string& error) {
  std::unique_ptr<App> app(new App());
  if (!app->Init(options, error)) return nullptr;
  return app;
}

bool App::Init(const Options& options, std::string& error) {
  options_ = options;
  namespace fs = std::filesystem;
  if (options.headless) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    tp::services::Os::SetHeadless(true);
  }

  // Assets: the generated pictures, sounds and fonts, and the committed level and configuration files.
  if (!options.assetsDir.empty()) tp::Resources::SetAssetsDir(options.assetsDir);
  const std::string& assets = tp::Resources::AssetsDir();
  std::error_code ec;
  if (!fs::is_directory(fs::path(assets) / "sprites", ec) || !fs::is_directory(fs::path(assets) / "fonts", ec)) {
    error = "no game assets in \"" + assets + "\" (build the game first, or pass --assets DIR)";
    return false;
  }

  // Settings.
  dataDir_ = options.dataDir.empty() ? PreferenceFolder() : options.dataDir;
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
  tp::services::Analytics::SetDataDir(dataDir_);

  if (options.seed) tp::Random::Seed(*options.seed);

  audioOpen_ = tp::Audio::Init();

  // Tests and the harness run on the fixed-step clock; a player gets real time.
  std::unique_ptr<tp::Clock> clock;
  if (options.headless) clock = std::make_unique<tp::FixedStepClock>();
  else clock = std::make_unique<tp::RealClock>();
  engine_ = std::make_unique<tp::Engine>(std::move(clock));
  SaveTroubleNotice::Install(*engine_);

  if (options.headless) {
    renderer_ = tp::Renderer::CreateHeadless(options.windowWidth, options.windowHeight);
  } else {
    renderer_ = tp::Renderer::CreateWindowed(tp::services::Os::ProductName(), options.windowWidth,
                                             options.windowHeight);
  }
  if (!renderer_) {
    error = options.headless ? "cannot create the off-screen renderer"
                             : "cannot open a window (no display? try --headless)";
    return false;
  }
  renderer_->Install(*engine_);
  tp::EventSystem::Install(*engine_);

  if (!options.headless) {
    window_ = std::make_unique<tp::Window>(*renderer_);
    window_->onBackground.AddListener([this](bool bg) { OnBackground(bg); });
    tp::services::Os::SetHandlers({
        .quit = [this] { quit_ = true; },
        .sendToBackground = [this] { window_->Minimize(); },
        .setFullScreen = [this](bool on) { window_->SetFullScreen(on); },
        .keepScreenAwake = [this](bool on) { window_->KeepAwake(on); },
    });
    if (options.fullScreen) window_->SetFullScreen(true);
  } else {
    tp::services::Os::SetHandlers({.quit = [this] { quit_ = true; }});
  }

  RegisterScenes(engine_->scenes());
  engine_->scenes().AddSceneLoadedListener([this](int index) {
    if (index == options_.exitOnScene && !exitSceneShown_) {
      exitSceneShown_ = true;
      drawsAtExitScene_ = renderer_->drawCount();
    }
  });
  engine_->scenes().LoadScene(options.editor ? scenes::kEditor : 0);  // the editor is opened by no screen
  Step();  // the first scene is up before anyone looks
  return true;
}

App::~App() {
  tp::services::Os::SetHandlers({});
  tp::Log::SetFile("");
  tp::Log::SetEcho(tp::Log::Echo::All);
  window_.reset();
  engine_.reset();  // scenes go before the renderer and the audio they use
  renderer_.reset();
  if (audioOpen_) tp::Audio::Shutdown();
  tp::PlayerPrefs::Save();
}

void App::OnBackground(bool inBackground) {
  engine_->BroadcastApplicationPause(inBackground);
  tp::PlayerPrefs::Save();  // a phone may end a backgrounded app without telling it
}

void App::Step() {
  Uint64 start = SDL_GetTicks64();
  if (window_ && !window_->PollEvents()) quit_ = true;
  if (int signal = tp::StopSignals::Received()) {
    stopSignal_ = signal;
    quit_ = true;
  }
  engine_->Step();
  // F11 switches a desktop window to full screen and back: the player's choice, never the game's.
  if (window_ && tp::Input::GetKeyDown(tp::Key::F11)) window_->SetFullScreen(!window_->isFullScreen());
  if (exitSceneShown_ && renderer_->drawCount() > drawsAtExitScene_ && !quit_) {
    // Said at once, so a benchmark can time the first frame without the shutdown that follows.
    std::printf("presented scene %d\n", options_.exitOnScene);
    std::fflush(stdout);
    quit_ = true;
  }
  // In a window, no frame is shorter than a 60 Hz frame even where vsync does not hold the present back, and the
  // rest of the frame is spent asleep (woken early by input): an idle screen costs almost nothing.
  if (window_) {
    Uint64 spent = SDL_GetTicks64() - start;
    if (spent < kFrameMs) SDL_WaitEventTimeout(nullptr, static_cast<int>(kFrameMs - spent));
  }
}

int App::RunWindowed() {
  while (!quit_) Step();
  return stopSignal_ ? 128 + stopSignal_ : 0;
}

int App::RunHeadless() {
  // Ten minutes of game time at most, so a run without an end still stops.
  for (long long frame = 0; !quit_ && frame < 60LL * 600; ++frame) Step();
  if (stopSignal_) return 128 + stopSignal_;
  return quit_ ? 0 : 1;
}

}  // namespace app
