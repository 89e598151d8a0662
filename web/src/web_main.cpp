// The page's entry point: loads the saved settings folder, starts the game and runs one frame per browser frame.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/application.h"
#include "platform/engine/input.h"
#include "platform/store/player_prefs.h"
#include "platform/store/settings_store.h"
#include "retention/exit_popup.h"
#include "web_probe.h"

using retention::ExitPopUp;

namespace {

constexpr const char* kAssetsDir = "/assets";

std::unique_ptr<app::App> game;
bool backKeyPending = false;  // the browser's Back, fed to the game and not yet answered by a frame

// The page's side (web/src/persist.js, back_button.js, one_tab.js and the shell).
EM_JS(void, MountDataFolder, (), { Module.tilepathMount(); });
EM_JS(void, PushDataFolder, (bool force), { Module.tilepathSync(force); });
// Hidden or left, the page gets no more frames: the game reads its window's events at once (it pauses and
// saves as any window out of sight does) and the save goes to the browser's storage. Listened to only now, after
// SDL's own listener made with the window, so the hiding is in SDL's queue by then.
EM_JS(void, TellStarted, (), {
  Module.tilepathRunning = true;
  var hidden = function () {
    if (Module.tilepathRunning) Module.ccall('tilepath_web_page_hidden', null, [], []);
  };
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) hidden();
  });
  window.addEventListener('pagehide', hidden);
  Module.tilepathStarted();
  Module.tilepathFetchLater();
  if (Module.tilepathStepAsideOnStart) Module.tilepathStepAside();
});
EM_JS(void, TellFailed, (const char* why), { Module.tilepathFailed(UTF8ToString(why)); });
EM_JS(void, TellEnded, (), { Module.tilepathRunning = false; });
// Quit from the exit pop-up: the page says goodbye and leaves; the save is free for another tab.
EM_JS(void, TellQuit, (), {
  Module.tilepathStopped();
  tilepathReleaseWhenSaved();
  Module.tilepathLeave();
});
// Whether the packs that scene needs are in (web/src/packs.js).
EM_JS(bool, SceneFilesHere, (int scene), { return Module.tilepathSceneReady(scene); });
EM_JS(void, TellBackState, (bool exitShows, bool keyPending), { Module.tilepathBackFrame(exitShows, keyPending); });
// "?editor" in the page's address opens the level editor, as --editor does on the desktop.
EM_JS(bool, PageAsksForEditor, (), { return new URLSearchParams(location.search).has('editor'); });
// "?level=CODE" opens a shared level, as --level CODE does on the desktop; a long value is cut, and the game
// refuses it with a message.
EM_JS(void, PageLevelCode, (char* out, int size), {
  stringToUTF8((new URLSearchParams(location.search).get("level") || "").slice(0, size - 1), out, size);
});

// Pushes the settings folder to IndexedDB when the settings file changed since the last push.
void SyncIfChanged() {
  PushDataFolder(false);
}

// The game in this page ends: its loop stops, everything is written out and pushed to IndexedDB.
void EndGame() {
  emscripten_cancel_main_loop();
  SetProbedApp(nullptr);
  game.reset();
  PushDataFolder(true);
  TellEnded();
}

bool ExitPopUpShows() {
  const ExitPopUp* exit = ExitPopUp::instance.get();
  return exit && exit->isNativeExtiOpened;
}

void Frame() {
  const double started = emscripten_get_now();
  game->RunFrame();
  RecordFrameMs(emscripten_get_now() - started);
  SyncIfChanged();
  if (backKeyPending && !tp::Input::Pending()) backKeyPending = false;
  TellBackState(ExitPopUpShows(), backKeyPending);
  if (game->quitRequested()) {
    EndGame();
    TellQuit();
  }
}

}  // namespace

extern "C" {

// The scene the page's game opens first, whose files must be in before it starts.
EMSCRIPTEN_KEEPALIVE int tilepath_web_first_scene() {
  app::Options options;
  options.editor = PageAsksForEditor();
  return app::FirstScene(options);
}

// Called by the page once the saved folder `dataDir` is back in memory and the first scene's files are in: the
// window's size in the page's points, and the density of the art the page fetched for its screen.
EMSCRIPTEN_KEEPALIVE void tilepath_web_start(int width, int height, int artDensity, const char* dataDir) {
  app::Options options;
  options.dataDir = dataDir;
  options.assetsDir = kAssetsDir;
  options.artDensity = artDensity;
  options.editor = PageAsksForEditor();
  char levelCode[512] = {};
  PageLevelCode(levelCode, sizeof levelCode);
  options.levelCode = levelCode;
  if (width > 0 && height > 0) {
    options.windowWidth = width;
    options.windowHeight = height;
  }
  std::string error;
  game = app::App::Create(options, error);
  if (!game) {
    std::fprintf(stderr, "tilepath: %s\n", error.c_str());
    TellFailed(error.c_str());
    return;
  }
  // The first scene is up; the later ones wait for their files, which arrive while it shows.
  game->engine().scenes().SetReadiness(SceneFilesHere);
  SetProbedApp(game.get());
  TellStarted();
  emscripten_set_main_loop(Frame, 0, 0);  // the browser's animation frame paces the loop
}

// The page is being hidden or left: the game goes to the background as a hidden window does (which writes
// everything), then the folder is pushed to IndexedDB at once.
EMSCRIPTEN_KEEPALIVE void tilepath_web_page_hidden() {
  if (!game) return;
  game->ReadWindowEvents();
  tp::PlayerPrefs::Save();
  PushDataFolder(true);
}

// The browser's Back: while the exit pop-up shows it leaves, as the pop-up's yes does; otherwise it is the same
// key the game reads for the back key and Escape.
EMSCRIPTEN_KEEPALIVE void tilepath_web_back() {
  if (!game) return;
  if (ExitPopUpShows()) {
    ExitPopUp::instance->YesClick();
    return;
  }
  for (auto type : {tp::InputEvent::Type::KeyDown, tp::InputEvent::Type::KeyUp}) {
    tp::InputEvent event;
    event.type = type;
    event.key = tp::Key::Back;
    tp::Input::Feed(event);
  }
  backKeyPending = true;
}

// Another tab of the game takes over: the game here ends with everything saved (the page then lets the save go).
EMSCRIPTEN_KEEPALIVE void tilepath_web_step_aside() {
  if (game) EndGame();
}

// A push to IndexedDB failed: told like a failed save on the desktop; the data is still in memory.
EMSCRIPTEN_KEEPALIVE void tilepath_web_sync_failed() { tp::SaveTrouble::Raise(); }

}  // extern "C"

int main() {
  MountDataFolder();
  return 0;  // the runtime stays up; the page calls tilepath_web_start when the folder is loaded
}
