// Renderer: draws the active scene and then the persistent objects onto a window or an off-screen surface,
// only when something changed (only the changed area when the change is confined to one); saves screenshots and
// reads pixels.
// Its parts: renderer_setup.cpp (the target), renderer.cpp (the frame), renderer_redraw_areas.cpp (which area a
// change needs), renderer_screenshot.cpp (the frame read back: a PNG, or pixels).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/handle.h"
#include "platform/engine/result.h"
#include "platform/engine/transform.h"
#include "platform/engine/vec.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace tp {

class GameObject;
class GlSubBufferPresenter;
class RedrawArea;
class SdlPainter;

class Renderer : public Lifetime {
 public:
  // How a window is drawn: on the GPU, or by SDL's software renderer straight into the window's pixels.
  enum class Backend { Offscreen, Software, Accelerated };

  // A resizable window. Accelerated (vsync on) on a real GPU; software where the only GL is a software
  // rasteriser (or the GPU fails), since copying pixels beats emulating a GPU on the CPU: told by the window
  // system where it can (no GL context made), else by the GL's name. TILEPATH_RENDERER set to "software" or
  // "accelerated" forces one. nullptr, an error in the log and the reason in `whyNot` when no window can be made;
  // SDL's off-screen or dummy video driver counts as no display unless SDL_VIDEODRIVER asked for it.
  // `typedText`: whether any screen takes typed text; without it X's input method is started without the
  // compose table (reading it was a third of a windowed start-up), so compose keys do nothing.
  static std::unique_ptr<Renderer> CreateWindowed(const std::string& title, int width, int height,
                                                  std::string* whyNot = nullptr, bool typedText = true);
  // Software rendering onto a surface in memory; needs no display.
  static std::unique_ptr<Renderer> CreateHeadless(int width, int height);
  // The most recently created renderer still alive.
  static Renderer* current() { return current_; }

  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Adds the Render-phase system that draws when the engine says something changed.
  void Install(Engine& engine);

  // A rectangle of window pixels, top-left origin.
  struct PixelArea {
    int x = 0, y = 0, w = 0, h = 0;
  };

  // Draws and presents if anything changed since the last frame; true when it drew.
  bool RenderIfDirty();
  // Draws and presents now.
  void Render();
  // Draws now and writes the frame as a PNG (folders are created).
  Status SaveScreenshot(const std::string& path);
  // The frame's pixels in `area` (window pixels, rows top first, ARGB), drawn first whenever anything changed since
  // it was last drawn (steps that drew nothing, a change made between steps, an area change still waiting), so a
  // reading is never of a stale frame. Fails when `area` is not wholly inside the output or the read fails.
  Result<std::vector<std::uint32_t>> ReadPixels(PixelArea area);
  Result<std::vector<std::uint32_t>> ReadPixels() { return ReadPixels({0, 0, width_, height_}); }

  // Frames drawn so far (whole or in part), and of them the ones that redrew only an area.
  long long drawCount() const { return drawCount_; }
  long long areaDrawCount() const { return areaDrawCount_; }
  // The window-pixel rectangle the last area-only frame redrew.
  PixelArea lastArea() const { return lastArea_; }
  Backend backend() const { return backend_; }
  bool headless() const { return surface_ != nullptr; }
  SDL_Window* sdlWindow() const { return window_; }
  // Reads the drawing size again (after the window changed) and hands it to the camera.
  void UpdateOutputSize();
  int outputWidth() const { return width_; }
  int outputHeight() const { return height_; }

 private:
  Renderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface, Backend backend,
           std::unique_ptr<GlSubBufferPresenter> subBuffer = nullptr);
  void Draw();
  void DrawScene();
  // Whether the opaque canvas fill covers `area` (window pixels) so nothing needs clearing under it.
  bool CanvasCovers(const PixelArea& area) const;
  // Redraws only `area` (window pixels) over the previous frame and presents that area.
  void DrawArea(PixelArea area);
  void Present(const PixelArea* area);
  // Takes a change to `changed` as an area redraw when it lies under a RedrawArea; false otherwise.
  bool NoteArea(const GameObject& changed, Engine::Change change);
  // The pending areas that need drawing now, merged; false when every pending change can wait.
  bool TakeAreas(PixelArea& merged);
  // Where an area's object is now: its area's box at the largest scale, and its own corners.
  void Measure(const RedrawArea& area, PixelArea& box, Vec2 corners[4]) const;
  // Records every enabled area as drawn where it is now (after a whole frame).
  void NoteAllDrawn();
  // Makes the drawing target again after the window's size changed.
  void RebuildTarget();
  void DrawTree(GameObject* object, const Affine& parent, float alpha);

  static inline Renderer* current_ = nullptr;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Surface* windowSurface_ = nullptr;  // the software backend's target: the window's own pixels
  // The accelerated backend's target, kept between frames for area redraws (a swapped back buffer loses them);
  // not needed where the window is presented by copying from a back buffer that is never swapped.
  SDL_Texture* frame_ = nullptr;
  Backend backend_ = Backend::Offscreen;
  std::unique_ptr<SdlPainter> painter_;
  std::unique_ptr<GlSubBufferPresenter> subBuffer_;  // presents on a software-rasterised GL
  int width_ = 0, height_ = 0;
  long long drawCount_ = 0;
  long long areaDrawCount_ = 0;
  std::vector<Handle<RedrawArea>> pendingAreas_;  // areas with a change not drawn yet
  long long frameSerial_ = 1;  // counts render phases: a change made in an earlier one is at rest now
  PixelArea lastArea_{};
};

}  // namespace tp
