// The page's entry point: loads the saved settings folder, starts the game and runs one frame per browser frame.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/application.h"
#include "platform/store/player_prefs.h"
#include "platform/store/settings_store.h"
#include "web_probe.h"

namespace {

constexpr const char* kDataDir = "/data";  // IDBFS: kept in the browser's IndexedDB between visits
constexpr const char* kAssetsDir = "/assets";

std::unique_ptr<app::App> game;

// The page's side (web/src/persist.js and the shell).
EM_JS(void, MountDataFolder, (const char* dir), { Module.tilepathMount(UTF8ToString(dir)); });
EM_JS(void, PushDataFolder, (bool force), { Module.tilepathSync(force); });
EM_JS(void, TellStarted, (), { Module.tilepathStarted(); });
EM_JS(void, TellFailed, (const char* why), { Module.tilepathFailed(UTF8ToString(why)); });
EM_JS(void, TellStopped, (), { Module.tilepathStopped(); });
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

void Frame() {
  const double started = emscripten_get_now();
  game->RunFrame();
  RecordFrameMs(emscripten_get_now() - started);
  SyncIfChanged();
  if (game->quitRequested()) {
    emscripten_cancel_main_loop();
    SetProbedApp(nullptr);
    game.reset();  // writes everything out
    PushDataFolder(true);
    TellStopped();
  }
}

}  // namespace

extern "C" {

// Called by the page once the saved folder is back in memory.
EMSCRIPTEN_KEEPALIVE void tilepath_web_start(int width, int height) {
  app::Options options;
  options.dataDir = kDataDir;
  options.assetsDir = kAssetsDir;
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
  SetProbedApp(game.get());
  TellStarted();
  emscripten_set_main_loop(Frame, 0, 0);  // the browser's animation frame paces the loop
}

// The page is being hidden or left: everything written, then pushed to IndexedDB at once.
EMSCRIPTEN_KEEPALIVE void tilepath_web_page_hidden() {
  if (!game) return;
  game->EnterBackground();  // the leave time now: a hidden page runs no frame to read the browser's notice in
  tp::PlayerPrefs::Save();
  PushDataFolder(true);
}

// The browser's back gesture: the same key the game reads for the back key and Escape.
EMSCRIPTEN_KEEPALIVE void tilepath_web_back() {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    event.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&event);
  }
}

// A push to IndexedDB failed: told like a failed save on the desktop; the data is still in memory.
EMSCRIPTEN_KEEPALIVE void tilepath_web_sync_failed() { tp::SaveTrouble::Raise(); }

}  // extern "C"

int main() {
  MountDataFolder(kDataDir);
  return 0;  // the runtime stays up; the page calls tilepath_web_start when the folder is loaded
}
