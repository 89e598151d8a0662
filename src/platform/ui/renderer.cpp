// Renderer: window / surface set-up, the draw walk over the object tree, and screenshots.
#include "platform/ui/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/draw_modifier.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/sdl_painter.h"
#include "platform/ui/theme.h"

namespace tp {

std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& title, int width, int height) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the back key arrives as SDL_SCANCODE_AC_BACK
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("Cannot start video: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window) {
    Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(window, renderer, nullptr));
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
  return std::unique_ptr<Renderer>(new Renderer(nullptr, renderer, surface));
}

Renderer::Renderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface)
    : window_(window), renderer_(renderer), surface_(surface), painter_(std::make_unique<SdlPainter>(renderer)) {
  current_ = this;
  UpdateOutputSize();
}

Renderer::~Renderer() {
  painter_.reset();  // its textures go before the renderer that made them
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);  // balances CreateWindowed's start
  }
  if (current_ == this) current_ = nullptr;
}

void Renderer::UpdateOutputSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    w = surface_ ? surface_->w : 1;
    h = surface_ ? surface_->h : 1;
  }
  width_ = w;
  height_ = h;
  Camera::main().SetWindowSize(w, h);
  Engine::MarkDirty();
}

void Renderer::Install(Engine& engine) {
  engine.AddSystem(FramePhase::Render, [self = Handle<Renderer>(this)] {
    if (Renderer* r = self.get()) r->RenderIfDirty();
  });
}

bool Renderer::RenderIfDirty() {
  if (!Engine::TakeDirty()) return false;  // an idle screen costs nothing
  Render();
  return true;
}

void Renderer::Render() {
  Draw();
  SDL_RenderPresent(renderer_);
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
  painter_->FillRect(Affine{}, {{-Camera::kCanvasWidth / 2, -Camera::kCanvasHeight / 2},
                                {Camera::kCanvasWidth, Camera::kCanvasHeight}},
                     theme::kBackground);
  if (Engine* engine = Engine::current()) {
    if (GameObject* scene = engine->scenes().activeRoot()) DrawTree(scene, Affine{}, 1);
    DrawTree(&engine->persistentRoot(), Affine{}, 1);
  }
  painter_->BeginFrame();  // clears the clip
  painter_->ReleaseUnused();
}

void Renderer::DrawTree(GameObject* o, const Affine& parent, float alpha) {
  if (!o->activeSelf()) return;
  Affine m = o->isSceneRoot() ? Affine{} : parent * o->LocalMatrix();
  for (const auto& c : o->components()) {
    auto* mod = dynamic_cast<const DrawModifier*>(c.get());
    if (!mod || !c->enabled()) continue;
    alpha *= mod->drawAlpha();
    float s = mod->drawScale();
    if (s != 1) m = m * Affine{s, 0, 0, s, 0, 0};
  }
  if (alpha <= 0.001f) return;  // fully faded: nothing below can show
  bool clipped = false;
  if (auto* mask = o->GetComponent<RectMask>(); mask && mask->enabled()) {
    clipped = true;
    if (!painter_->PushClip(m, {o->RectMin(), o->size()})) {
      painter_->PopClip();
      return;
    }
  }
  for (const auto& c : o->components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && painter_->Visible(m, g->LocalRect()))
      g->Draw(*painter_, m, alpha);
  for (size_t i = 0; i < o->children().size(); ++i) DrawTree(o->children()[i].get(), m, alpha);
  if (clipped) painter_->PopClip();
}

std::optional<std::string> Renderer::SaveScreenshot(const std::string& path) {
  Draw();
  SDL_Surface* frame = surface_;
  SDL_Surface* read = nullptr;
  if (!surface_) {
    read = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!read || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels, read->pitch) != 0) {
      std::string err = std::string("cannot read the frame: ") + SDL_GetError();
      if (read) SDL_FreeSurface(read);
      SDL_RenderPresent(renderer_);
      return err;
    }
    frame = read;
  }
  std::error_code ec;
  std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  // Written beside the target and renamed, so a failed write never leaves half a picture.
  std::string temp = path + ".tmp";
  std::optional<std::string> error;
  if (IMG_SavePNG(frame, temp.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    std::filesystem::remove(temp, ec);
  } else {
    std::filesystem::rename(temp, target, ec);
    if (ec) error = "cannot write " + path + ": " + ec.message();
  }
  if (read) SDL_FreeSurface(read);
  SDL_RenderPresent(renderer_);
  return error;
}

}  // namespace tp
