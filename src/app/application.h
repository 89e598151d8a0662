// The application: sets up the platform (store, assets, audio, window or off-screen renderer), registers the
// scenes and runs the frame loop. The harness and the end-to-end tests drive a headless App in-process.
#pragma once

#include <memory>
#include <string>

#include "app/command_line.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_loop.h"
#include "platform/ui/renderer.h"

namespace tp {
class DataFolderLock;
class Window;
class WindowClock;
}

namespace app {

class App {
 public:
  // Sets everything up and loads the first scene; nullptr and a message when something essential is missing.
  static std::unique_ptr<App> Create(const Options& options, std::string& error);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  tp::Engine& engine() { return *engine_; }
  tp::Renderer& renderer() { return *renderer_; }
  const Options& options() const { return options_; }
  const std::string& dataDir() const { return dataDir_; }

  // One engine step: window events first in windowed runs, which also wait for the step to be due. With
  // `drawOnDemand` (headless) the step draws nothing: a screenshot or a pixel read draws the frame it needs.
  void Step();
  // Windowed: runs the paced frame loop until the player quits. Returns the exit code.
  int RunWindowed();
  // Windowed, for a caller that paces the frames itself (a browser's animation frame): window events, the fixed
  // steps real time asks for, at most one draw; never waits.
  void RunFrame();
  // Windowed: handles the window's pending events now, between frames (a page being hidden gets no more
  // frames, and its going out of sight must still pause and save the game).
  void ReadWindowEvents();
  // Headless without a script: runs frames until a quit is asked for or `exitOnScene` shows.
  int RunHeadless();

  bool quitRequested() const { return quit_; }
  // The signal (SIGTERM, SIGINT) that ended the run, or 0.
  int stopSignal() const { return stopSignal_; }

 private:
  App() = default;
  bool Init(const Options& options, std::string& error);
  void OnBackground(bool inBackground);
  // Asks to quit once SIGTERM or SIGINT has arrived.
  void NoticeStopSignal();
  // Asks to quit once the `exitOnScene` scene has been drawn.
  void NoticeExitScene();
  // Opens the sound device once the first screen past the loading screen has been drawn.
  void OpenAudioAfterFirstScreen();

  Options options_;
  std::string dataDir_;
  std::unique_ptr<tp::DataFolderLock> folderLock_;  // first in, last out: held until everything is written
  std::unique_ptr<tp::Engine> engine_;
  std::unique_ptr<tp::Renderer> renderer_;
  std::unique_ptr<tp::Window> window_;
  std::unique_ptr<tp::WindowClock> wallClock_;
  std::unique_ptr<tp::FrameLoop> frameLoop_;  // windowed runs only
  bool quit_ = false;
  int stopSignal_ = 0;
  bool exitSceneShown_ = false;
  long long drawsAtExitScene_ = -1;
  long long drawsAtFirstScreen_ = -1;  // the draw count when that screen came; -1 before
  bool audioAsked_ = false;
};

// The scenes of the game, by build index.
void RegisterScenes(tp::SceneManager& scenes);

// The scene a run opens first: the start-up, or the editor (which no screen opens).
int FirstScene(const Options& options);

}  // namespace app
