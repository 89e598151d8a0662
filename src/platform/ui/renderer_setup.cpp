// Renderer: making the drawing target (a window on the GPU or in software, or a surface in memory), and making
// it again when the window's size changes.
#include "platform/ui/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/stderr_to_log.h"
#include "platform/ui/gl_window_system.h"
#include "platform/ui/sdl_painter.h"

namespace tp {

namespace {

// Whether the renderer's GL is a software rasteriser (Mesa's llvmpipe / softpipe / swrast, SwiftShader).
bool SoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  std::string n(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
    if (n.find(soft) != std::string::npos) return true;
  return false;
}

// GL forced where it can only be a software rasteriser: llvmpipe wakes one thread per core for every flush, which
// costs a small redraw many times its drawing. Two threads draw a whole frame as fast as all of them here (a
// whole frame of a screen fade presents as often) and a small area at a third of the cost. Set before GL loads,
// and never over the player's own setting.
void CapSoftwareRasteriserThreads() {
  SDL_setenv("LP_NUM_THREADS", "2", 0);  // 0: a value already set stays
}

constexpr const char* kNoDisplay = "there is no display to open a window on (--headless plays without one)";

// Whether the running video driver puts windows on a screen. SDL tries its off-screen driver when no display
// answers, and a window nobody can see would leave the game running invisibly; a caller who sets
// SDL_VIDEODRIVER (tests, benchmarks) asks for what it gets.
bool VideoDriverShowsWindows() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  return name != "offscreen" && name != "dummy";
}

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& title, int width, int height,
                                                   std::string* whyNot, bool typedText) {
  auto fail = [whyNot](const std::string& reason) {
    if (whyNot) *whyNot = reason;
    return nullptr;
  };
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the back key arrives as SDL_SCANCODE_AC_BACK
  bool videoUp = false;
  // X's input method reads the locale's whole compose table when video starts; a game that takes no typed text
  // starts it with an empty one. Only for the start: programs the game opens (a browser for a link) inherit the
  // environment, and a player's own choice of file stays.
  const bool emptyCompose = !typedText && !SDL_getenv("XCOMPOSEFILE");
  if (emptyCompose) SDL_setenv("XCOMPOSEFILE", "/dev/null", 1);
  {
    StderrToLog chatter("window system");  // a missing Wayland or X display explains itself on stderr
    videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  if (emptyCompose) unsetenv("XCOMPOSEFILE");
  if (!videoUp) {
    Log::Error(std::string("Cannot start video: ") + SDL_GetError());
    return fail(kNoDisplay);
  }
  if (!VideoDriverShowsWindows()) {
    Log::Error(std::string("No display: SDL fell back to its \"") + SDL_GetCurrentVideoDriver() + "\" video driver");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail(kNoDisplay);
  }
  // The window's size is in the screen's points; its pixels are the screen's own (two or three for each point on
  // a phone or a page at such a pixel ratio), which is what the camera scales the canvas to.
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail(std::string("the window system refused a window (") + SDL_GetError() + ")");
  }
  const char* forced = SDL_getenv("TILEPATH_RENDERER");
  const std::string choice = forced ? forced : "";
  SDL_Renderer* renderer = nullptr;
  bool softwareGl = false;
  const bool mayHaveGpu = choice == "software" || WindowSystemMayHaveGpu(window);
  if (choice == "accelerated" && !mayHaveGpu) CapSoftwareRasteriserThreads();
  if (choice != "software" && choice != "accelerated" && !mayHaveGpu) {
    // Asked of the window system, so no GL context (and no software rasteriser) is loaded only to be dropped.
    Log::Info("The window system has no GPU behind its GL; drawing in software");
  } else if (choice != "software") {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    softwareGl = renderer && SoftwareGl(renderer);
    if (!renderer) {
      Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    } else if (choice != "accelerated" && softwareGl) {
      Log::Info("The only GL is a software rasteriser; drawing in software");
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  }
  if (renderer) {
    // A software rasteriser pays for every pixel of a whole swap; a changed area is copied to the window alone.
    std::unique_ptr<GlSubBufferPresenter> subBuffer = softwareGl ? GlSubBufferPresenter::Create(window) : nullptr;
    return std::unique_ptr<Renderer>(
        new Renderer(window, renderer, nullptr, Backend::Accelerated, std::move(subBuffer)));
  }
  // Left to itself SDL backs the window's pixels with a GL texture and presents every update by copying the whole
  // window through GL (on a software rasteriser, a full-window copy per frame however small the change). Plain
  // window-system pixels send only the updated rectangles.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* pixels = SDL_GetWindowSurface(window);
  if (pixels) renderer = SDL_CreateSoftwareRenderer(pixels);
  if (!renderer) {
    const std::string why = std::string("cannot draw into the window (") + SDL_GetError() + ")";
    Log::Error("Cannot create a renderer: " + why);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail(why);
  }
  auto r = std::unique_ptr<Renderer>(new Renderer(window, renderer, nullptr, Backend::Software));
  r->windowSurface_ = pixels;
  return r;
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error(std::string("Cannot create the off-screen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(nullptr, renderer, surface, Backend::Offscreen));
}

Renderer::Renderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface, Backend backend,
                   std::unique_ptr<GlSubBufferPresenter> subBuffer)
    : window_(window),
      renderer_(renderer),
      surface_(surface),
      backend_(backend),
      painter_(std::make_unique<SdlPainter>(renderer)),
      subBuffer_(std::move(subBuffer)) {
  current_ = this;
  Engine::SetAreaHook(WhileAlive(this, &Renderer::NoteArea));
  UpdateOutputSize();
}

Renderer::~Renderer() {
  if (current_ == this) Engine::SetAreaHook(nullptr);
  painter_.reset();  // its textures go before the renderer that made them
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);  // balances CreateWindowed's start
  }
  if (current_ == this) current_ = nullptr;
}

void Renderer::RebuildTarget() {
  if (backend_ == Backend::Software) {
    // A resized window has new pixels: the software renderer is made again over them (textures with it).
    SDL_Surface* pixels = SDL_GetWindowSurface(window_);
    if (!pixels || pixels == windowSurface_) return;
    SDL_Renderer* fresh = SDL_CreateSoftwareRenderer(pixels);
    if (!fresh) {
      Log::Error(std::string("Cannot draw into the resized window: ") + SDL_GetError());
      return;
    }
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    renderer_ = fresh;
    windowSurface_ = pixels;
    painter_ = std::make_unique<SdlPainter>(renderer_, pixels->format->format);
  } else if (backend_ == Backend::Accelerated && !subBuffer_) {
    int w = 0, h = 0;
    if (frame_) SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h);
    if (frame_ && w == width_ && h == height_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    // Without a kept frame every change redraws the whole window, which is still correct.
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
  }
}

void Renderer::UpdateOutputSize() {
  if (backend_ == Backend::Software) RebuildTarget();
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    w = surface_ ? surface_->w : 1;
    h = surface_ ? surface_->h : 1;
  }
  width_ = w;
  height_ = h;
  if (backend_ == Backend::Accelerated) RebuildTarget();
  Camera::main().SetWindowSize(w, h);
  Engine::MarkDirty();
}

}  // namespace tp
