// Renderer: the frame, drawn when something changed (the whole window, or only the changed areas), the draw walk
// over the object tree, and presenting it to the target.
#include "platform/ui/renderer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/ui/draw_modifier.h"
#include "platform/ui/gl_window_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sdl_painter.h"
#include "platform/ui/theme.h"

namespace tp {

void Renderer::Install(Engine& engine) {
  engine.AddSystem(FramePhase::Render, WhileAlive(this, &Renderer::RenderIfDirty));
  // What the new scene does not show gives its memory back once the scene has settled.
  engine.scenes().AddSceneLoadedListener(WhileAlive(this, [](Renderer& r, int) { r.painter_->NoteSceneLoaded(); }));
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
  if (!CanvasCovers(area)) {
    SDL_Rect box{area.x, area.y, area.w, area.h};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &box);
  }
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
  // The canvas area in the background colour; the rest of the window stays black (letter-box).
  if (!CanvasCovers({0, 0, width_, height_})) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  DrawScene();
  painter_->BeginFrame();  // clears the clip
  painter_->ReleaseUnused();
  NoteAllDrawn();
}

namespace {

constexpr Rect kCanvasRect{{-Camera::kCanvasWidth / 2, -Camera::kCanvasHeight / 2},
                           {Camera::kCanvasWidth, Camera::kCanvasHeight}};

}  // namespace

bool Renderer::CanvasCovers(const PixelArea& area) const {
  // A software-drawn frame is memory-bound: painting window pixels black that the opaque canvas fill paints over
  // at once would cost a whole extra pass. A GPU clears for nothing, and likes a cleared buffer.
  if (backend_ == Backend::Accelerated && !subBuffer_) return false;
  const SdlPainter::Clip c = painter_->PixelBounds(Affine{}, kCanvasRect);
  return c.x <= area.x && c.y <= area.y && c.x + c.w >= area.x + area.w && c.y + c.h >= area.y + area.h;
}

void Renderer::DrawScene() {
  static_assert(theme::kBackground.a >= 1, "the canvas fill must hide what was drawn before");
  painter_->FillRectUnderPicture(Affine{}, kCanvasRect, theme::kBackground);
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

}  // namespace tp
