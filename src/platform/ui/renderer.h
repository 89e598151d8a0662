// Renderer: draws the active scene and then the persistent objects onto a window or an off-screen surface,
// only when something changed; saves screenshots as PNG.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/handle.h"
#include "platform/engine/transform.h"
#include "platform/engine/vec.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace tp {

class Engine;
class GameObject;
class SdlPainter;

class Renderer : public Lifetime {
 public:
  // A resizable window with an accelerated renderer (software when that fails), vsync on. nullptr and an
  // error in the log when there is no display.
  static std::unique_ptr<Renderer> CreateWindowed(const std::string& title, int width, int height);
  // Software rendering onto a surface in memory; needs no display.
  static std::unique_ptr<Renderer> CreateHeadless(int width, int height);
  // The most recently created renderer still alive.
  static Renderer* current() { return current_; }

  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Adds the Render-phase system that draws when the engine says something changed.
  void Install(Engine& engine);

  // Draws and presents if anything changed since the last frame; true when it drew.
  bool RenderIfDirty();
  // Draws and presents now.
  void Render();
  // Draws now and writes the frame as a PNG (folders are created). The error message on failure.
  std::optional<std::string> SaveScreenshot(const std::string& path);

  // Frames drawn so far.
  long long drawCount() const { return drawCount_; }
  bool headless() const { return surface_ != nullptr; }
  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  // Reads the drawing size again (after the window changed) and hands it to the camera.
  void UpdateOutputSize();
  int outputWidth() const { return width_; }
  int outputHeight() const { return height_; }

 private:
  Renderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface);
  void Draw();
  void DrawTree(GameObject* object, const Affine& parent, float alpha);

  static inline Renderer* current_ = nullptr;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  std::unique_ptr<SdlPainter> painter_;
  int width_ = 0, height_ = 0;
  long long drawCount_ = 0;
};

}  // namespace tp
