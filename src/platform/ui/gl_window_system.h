// What the window system says about GL for a window, asked without making a GL context (whether a GPU can be
// behind it at all), and presenting part of a software-rasterised GL back buffer where the GL offers it.
#pragma once

#include <memory>

struct SDL_Window;

namespace tp {

// False where GL can only be a software rasteriser: an X server that offers no direct-rendering extension
// (DRI2, DRI3, NVIDIA's GLX), Wayland without a render node, or LIBGL_ALWAYS_SOFTWARE set. True otherwise,
// including every system this cannot tell about.
bool WindowSystemMayHaveGpu(SDL_Window* window);

// Copies a rectangle of the current GL back buffer to the window without a whole swap (GLX_MESA_copy_sub_buffer).
class GlSubBufferPresenter {
 public:
  // nullptr where the window's GL does not offer it.
  static std::unique_ptr<GlSubBufferPresenter> Create(SDL_Window* window);
  virtual ~GlSubBufferPresenter() = default;
  // `y` counts from the top of the window, as SDL's does; `height` is the drawable's height in pixels.
  virtual void Present(int x, int y, int w, int h, int height) = 0;
};

}  // namespace tp
