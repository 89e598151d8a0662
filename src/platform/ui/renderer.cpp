// Renderer: window / surface set-up, the draw walk over the object tree, screenshots and pixel reads.
#include "platform/ui/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/stderr_to_log.h"
#include "platform/ui/draw_modifier.h"
#include "platform/ui/gl_window_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/redraw_area.h"
#include "platform/ui/sdl_painter.h"
#include "platform/ui/theme.h"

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
                                                   std::string* whyNot) {
  auto fail = [whyNot](const std::string& reason) {
    if (whyNot) *whyNot = reason;
    return nullptr;
  };
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the back key arrives as SDL_SCANCODE_AC_BACK
  bool videoUp = false;
  {
    StderrToLog chatter("window system");  // a missing Wayland or X display explains itself on stderr
    videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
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

void Renderer::Install(Engine& engine) {
  engine.AddSystem(FramePhase::Render, WhileAlive(this, &Renderer::RenderIfDirty));
  // What the new scene does not show gives its memory back once the scene has settled.
  engine.scenes().AddSceneLoadedListener(WhileAlive(this, [](Renderer& r, int) { r.painter_->NoteSceneLoaded(); }));
}

namespace {

// The object's draw matrix as the draw walk builds it (its own transform and its ancestors' draw scales).
Affine DrawMatrix(const GameObject* o) {
  if (!o || o->isSceneRoot()) return Affine{};
  Affine m = DrawMatrix(o->parent()) * o->LocalMatrix();
  o->ForEachDrawComponent(draw_role::kModifier, [&m](const Component* c) {
    if (!c->enabled()) return;
    if (float s = static_cast<const DrawModifier*>(c)->drawScale(); s != 1) m = m * Affine{s, 0, 0, s, 0, 0};
  });
  return m;
}

// The union of the rects of `o` and its active descendants, in the frame `m` maps from (o's own frame).
void SubtreeBounds(const GameObject& o, const Affine& m, Vec2& lo, Vec2& hi) {
  const Vec2 a = o.RectMin(), b = o.RectMin() + o.size();
  for (Vec2 p : {a, b, Vec2{a.x, b.y}, Vec2{b.x, a.y}}) {
    Vec2 q = m.Apply(p);
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  for (const auto& child : o.children())
    if (child->activeSelf()) SubtreeBounds(*child, m * child->LocalMatrix(), lo, hi);
}

}  // namespace

bool Renderer::NoteArea(const GameObject& changed, Engine::Change change) {
  GameObject* host = nullptr;
  RedrawArea* area = nullptr;
  for (const GameObject* o = &changed; o && !o->isSceneRoot(); o = o->parent()) {
    if (auto* a = static_cast<RedrawArea*>(o->FirstDrawComponent(draw_role::kArea)); a && a->enabled()) {
      host = a->gameObject();
      area = a;
      break;
    }
  }
  if (!host || !host->activeInHierarchy()) return false;
  if (!area->pending_) pendingAreas_.emplace_back(area);
  area->pending_ = true;
  if (change != Engine::Change::Moved || &changed != host) area->onlyMoved_ = false;
  area->changedInFrame_ = frameSerial_;
  return true;
}

void Renderer::Measure(const RedrawArea& area, PixelArea& box, Vec2 corners[4]) const {
  const GameObject& host = *area.gameObject();
  // The area: the host's subtree unscaled, then at its largest scale about its pivot and at its place.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  SubtreeBounds(host, Affine{}, lo, hi);
  const float s = area.maxScale;
  Affine place = DrawMatrix(host.parent()) *
                 Affine::Compose(host.localPosition(), host.localRotation(), Vec3{s, s, 1});
  SdlPainter::Clip c = painter_->PixelBounds(place, {lo, hi - lo});
  // Smoothed edges reach a pixel beyond the rect.
  box = {c.x - 1, c.y - 1, c.w + 2, c.h + 2};
  const Affine drawn = painter_->screen() * DrawMatrix(&host);
  const Vec2 a = host.RectMin(), b = host.RectMin() + host.size();
  const Vec2 own[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
  for (int i = 0; i < 4; ++i) corners[i] = drawn.Apply(own[i]);
}

namespace {

Renderer::PixelArea Union(const Renderer::PixelArea& p, const Renderer::PixelArea& q) {
  const int l = std::min(p.x, q.x), t = std::min(p.y, q.y);
  const int r = std::max(p.x + p.w, q.x + q.w), b = std::max(p.y + p.h, q.y + q.h);
  return {l, t, r - l, b - t};
}

bool Overlap(const Renderer::PixelArea& p, const Renderer::PixelArea& q) {
  return p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h;
}

}  // namespace

bool Renderer::TakeAreas(PixelArea& merged) {
  struct Due {
    RedrawArea* area;
    PixelArea box;  // where it was drawn and where it is now
    PixelArea now;
    Vec2 corners[4];
  };
  std::vector<Due> draw, wait;
  for (const auto& handle : pendingAreas_) {
    RedrawArea* area = handle.get();
    if (!area || !area->pending_ || !area->isActiveAndEnabled()) continue;
    Due d{area, {}, {}, {}};
    Measure(*area, d.now, d.corners);
    d.box = d.now;
    if (area->drawn_) d.box = Union(d.now, {area->drawnBox_.x, area->drawnBox_.y, area->drawnBox_.w, area->drawnBox_.h});
    // A move of the object itself by a sliver of a pixel waits while the motion goes on.
    float shift = area->drawn_ ? 0.0f : 1e30f;
    for (int i = 0; area->drawn_ && i < 4; ++i)
      shift = std::max({shift, std::abs(d.corners[i].x - area->drawnCorners_[i].x),
                        std::abs(d.corners[i].y - area->drawnCorners_[i].y)});
    const bool sliver = area->onlyMoved_ && shift < area->minShift && area->changedInFrame_ == frameSerial_;
    (sliver ? wait : draw).push_back(d);
  }
  pendingAreas_.clear();
  const bool any = !draw.empty();
  if (any) {
    merged = draw.front().box;
    for (const Due& d : draw) merged = Union(merged, d.box);
    // A waiting change inside the redrawn pixels is drawn there anyway, so it is taken as drawn.
    for (bool grew = true; grew;) {
      grew = false;
      for (auto it = wait.begin(); it != wait.end();) {
        if (!Overlap(it->box, merged)) {
          ++it;
          continue;
        }
        merged = Union(merged, it->box);
        draw.push_back(*it);
        it = wait.erase(it);
        grew = true;
      }
    }
  }
  for (const Due& d : draw) {
    RedrawArea* a = d.area;
    a->drawn_ = true;
    a->drawnBox_ = {d.now.x, d.now.y, d.now.w, d.now.h};
    std::copy(d.corners, d.corners + 4, a->drawnCorners_);
    a->pending_ = false;
    a->onlyMoved_ = true;
  }
  for (const Due& d : wait) pendingAreas_.emplace_back(d.area);
  return any;
}

void Renderer::NoteAllDrawn() {
  for (RedrawArea* a : RedrawArea::enabledAreas()) {
    a->pending_ = false;
    a->onlyMoved_ = true;
    a->drawn_ = a->gameObject()->activeInHierarchy();
    if (!a->drawn_) continue;
    PixelArea box;
    Measure(*a, box, a->drawnCorners_);
    a->drawnBox_ = {box.x, box.y, box.w, box.h};
  }
  pendingAreas_.clear();
}

bool Renderer::RenderIfDirty() {
  const bool whole = Engine::TakeDirty();
  Engine::TakeAreaDirty();
  // Without a kept frame (an accelerated renderer that cannot draw to a texture) an area means the whole.
  const bool kept = backend_ != Backend::Accelerated || frame_ != nullptr || subBuffer_ != nullptr;
  bool drew = true;
  PixelArea changed;
  if (whole || (!kept && !pendingAreas_.empty())) Render();
  else if (!pendingAreas_.empty() && TakeAreas(changed)) DrawArea(changed);
  else drew = false;  // an idle screen costs nothing
  painter_->ReleaseIfSettled();
  ++frameSerial_;
  if (drew) Engine::NotePresented();
  return drew;
}

void Renderer::Render() {
  Draw();
  Present(nullptr);
}

void Renderer::DrawArea(PixelArea area) {
  int l = std::max(0, area.x), t = std::max(0, area.y);
  int r = std::min(width_, area.x + area.w), b = std::min(height_, area.y + area.h);
  if (r <= l || b <= t) return;
  area = {l, t, r - l, b - t};
  ++drawCount_;
  ++areaDrawCount_;
  lastArea_ = area;
  painter_->BeginFrame();
  painter_->PushPixelClip({area.x, area.y, area.w, area.h});
  SDL_Rect box{area.x, area.y, area.w, area.h};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_, &box);
  DrawScene();
  painter_->BeginFrame();
  Present(&area);
}

void Renderer::Present(const PixelArea* area) {
  switch (backend_) {
    case Backend::Offscreen:
      SDL_RenderPresent(renderer_);
      break;
    case Backend::Software: {
      // Only the changed pixels go to the window system.
      SDL_Rect box = area ? SDL_Rect{area->x, area->y, area->w, area->h} : SDL_Rect{0, 0, width_, height_};
      SDL_UpdateWindowSurfaceRects(window_, &box, 1);
      break;
    }
    case Backend::Accelerated:
      if (subBuffer_) {
        // The back buffer is never swapped, so it keeps the whole frame: an area is drawn straight into it and
        // that area alone copied to the window (a whole frame is the largest area).
        SDL_RenderFlush(renderer_);
        if (area) subBuffer_->Present(area->x, area->y, area->w, area->h, height_);
        else subBuffer_->Present(0, 0, width_, height_, height_);
      } else if (frame_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        SDL_SetRenderTarget(renderer_, frame_);
      } else {
        SDL_RenderPresent(renderer_);
      }
      break;
  }
}

void Renderer::Draw() {
  ++drawCount_;
  // The camera must describe this output, or touches and pixels would disagree.
  Camera& cam = Camera::main();
  if (cam.windowWidth() != width_ || cam.windowHeight() != height_) cam.SetWindowSize(width_, height_);
  painter_->BeginFrame();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // The canvas area in the background colour; the rest of the window stays black (letter-box).
  DrawScene();
  painter_->BeginFrame();  // clears the clip
  painter_->ReleaseUnused();
  NoteAllDrawn();
}

void Renderer::DrawScene() {
  painter_->FillRect(Affine{}, {{-Camera::kCanvasWidth / 2, -Camera::kCanvasHeight / 2},
                                {Camera::kCanvasWidth, Camera::kCanvasHeight}},
                     theme::kBackground);
  if (Engine* engine = Engine::current()) {
    if (GameObject* scene = engine->scenes().activeRoot()) DrawTree(scene, Affine{}, 1);
    DrawTree(&engine->persistentRoot(), Affine{}, 1);
  }
}

void Renderer::DrawTree(GameObject* o, const Affine& parent, float alpha) {
  if (!o->activeSelf()) return;
  Affine m = o->isSceneRoot() ? Affine{} : parent * o->LocalMatrix();
  // Only the object's drawing components are looked at (most objects have one or none).
  o->ForEachDrawComponent(draw_role::kModifier, [&](const Component* c) {
    if (!c->enabled()) return;
    auto* mod = static_cast<const DrawModifier*>(c);
    alpha *= mod->drawAlpha();
    float s = mod->drawScale();
    if (s != 1) m = m * Affine{s, 0, 0, s, 0, 0};
  });
  if (alpha <= 0.001f) return;  // fully faded: nothing below can show
  bool clipped = false;
  if (auto* mask = o->FirstDrawComponent(draw_role::kMask); mask && mask->enabled()) {
    clipped = true;
    if (!painter_->PushClip(m, {o->RectMin(), o->size()})) {
      painter_->PopClip();
      return;
    }
  }
  o->ForEachDrawComponent(draw_role::kGraphic, [&](Component* c) {
    auto* g = static_cast<Graphic*>(c);
    if (g->enabled() && painter_->Visible(m, g->LocalRect())) g->Draw(*painter_, m, alpha);
  });
  for (size_t i = 0; i < o->children().size(); ++i) DrawTree(o->children()[i].get(), m, alpha);
  if (clipped) painter_->PopClip();
}

std::optional<std::string> Renderer::SaveScreenshot(const std::string& path) {
  Draw();
  SDL_Surface* frame = backend_ == Backend::Software ? windowSurface_ : surface_;
  SDL_Surface* read = nullptr;
  if (!frame) {
    read = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!read || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels, read->pitch) != 0) {
      std::string err = std::string("cannot read the frame: ") + SDL_GetError();
      if (read) SDL_FreeSurface(read);
      Present(nullptr);
      return err;
    }
    frame = read;
  }
  // A frame has no transparency, but blending leaves the target's alpha a few steps short of opaque here and
  // there: the picture is written without it, so it shows the same on any background and a redraw of the same
  // screen writes the same file.
  SDL_Surface* opaque = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGB888, 0);
  if (read) SDL_FreeSurface(read);
  if (!opaque) {
    Present(nullptr);
    return std::string("cannot convert the frame: ") + SDL_GetError();
  }
  std::error_code ec;
  std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  // Written beside the target and renamed, so a failed write never leaves half a picture.
  std::string temp = path + ".tmp";
  std::optional<std::string> error;
  if (IMG_SavePNG(opaque, temp.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    std::filesystem::remove(temp, ec);
  } else {
    std::filesystem::rename(temp, target, ec);
    if (ec) error = "cannot write " + path + ": " + ec.message();
  }
  SDL_FreeSurface(opaque);
  Present(nullptr);
  return error;
}

std::vector<std::uint32_t> Renderer::ReadPixels(PixelArea area) {
  // Whole, since steps that drew nothing leave no record of what they changed.
  const bool whole = Engine::TakeDirty();
  const bool areas = Engine::TakeAreaDirty();
  if (whole || areas || !pendingAreas_.empty()) Render();
  if (area.x < 0 || area.y < 0 || area.w <= 0 || area.h <= 0 || area.x + area.w > width_ || area.y + area.h > height_)
    return {};
  std::vector<std::uint32_t> pixels(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
  SDL_Rect box{area.x, area.y, area.w, area.h};
  if (SDL_RenderReadPixels(renderer_, &box, SDL_PIXELFORMAT_ARGB8888, pixels.data(), area.w * 4) != 0) {
    Log::Error(std::string("Cannot read the frame: ") + SDL_GetError());
    return {};
  }
  return pixels;
}

}  // namespace tp
