// The strict floor a frame is measured against: a bare SDL2 software renderer that copies an opaque,
// window-sized background without blending and blends translucent quads made at their window pixel size, so
// nothing is converted, scaled or modulated while a frame is drawn. The cheapest way SDL can draw such a screen.
#pragma once

#include <SDL.h>

#include <cmath>
#include <vector>

namespace bench {

// A translucent quad in canvas units (720 wide, y down from the top-left) and its ARGB colour.
struct FloorQuad {
  float x, y, w, h;
  Uint32 argb;
};

class StrictFloor {
 public:
  // Draws onto a `width` x width*16/9 ARGB8888 surface, as the game's headless renderer does.
  StrictFloor(int width, const std::vector<FloorQuad>& quads) {
    const int height = width * 16 / 9;
    target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    background_ = Texture(width, height, 0xFF0B1826, SDL_BLENDMODE_NONE);
    const float s = static_cast<float>(width) / 720.0f;
    for (const FloorQuad& q : quads) {
      SDL_Rect at{static_cast<int>(std::lround(q.x * s)), static_cast<int>(std::lround(q.y * s)),
                  static_cast<int>(std::lround(q.w * s)), static_cast<int>(std::lround(q.h * s))};
      quads_.push_back({Texture(at.w, at.h, q.argb, SDL_BLENDMODE_BLEND), at});
    }
  }
  ~StrictFloor() {
    for (auto& q : quads_) SDL_DestroyTexture(q.texture);
    SDL_DestroyTexture(background_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  StrictFloor(const StrictFloor&) = delete;
  StrictFloor& operator=(const StrictFloor&) = delete;

  bool ok() const { return renderer_ && background_; }

  void Frame() {
    SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
    for (const auto& q : quads_) SDL_RenderCopy(renderer_, q.texture, nullptr, &q.at);
    SDL_RenderPresent(renderer_);
  }

 private:
  struct Placed {
    SDL_Texture* texture;
    SDL_Rect at;
  };
  SDL_Texture* Texture(int w, int h, Uint32 argb, SDL_BlendMode mode) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, argb);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    // A texture made from a surface with an alpha channel blends by default; the background must not.
    if (t) SDL_SetTextureBlendMode(t, mode);
    return t;
  }

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* background_ = nullptr;
  std::vector<Placed> quads_;
};

}  // namespace bench
