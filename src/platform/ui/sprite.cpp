// Sprite: owns its surface; keeps one pixel format so textures and pixel reads behave alike everywhere.
#include "platform/ui/sprite.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/log.h"

namespace tp {
namespace {

bool AllOpaque(SDL_Surface* s) {
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return opaque;
}

}  // namespace

Sprite::Sprite(std::string name, SDL_Surface* surface, SpriteBorder border)
    : name_(std::move(name)), border_(border) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
    if (!surface) Log::Warning("Sprite " + name_ + ": cannot convert pixels: " + SDL_GetError());
  }
  surface_ = surface;
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
    opaque_ = AllOpaque(surface_);
  }
  // Borders that overlap would fold the middle inside out; keep them within the picture.
  auto fit = [](float& a, float& b, float limit) {
    a = std::max(0.0f, a);
    b = std::max(0.0f, b);
    if (a + b > limit && a + b > 0) {
      float k = limit / (a + b);
      a *= k;
      b *= k;
    }
  };
  fit(border_.left, border_.right, static_cast<float>(width_));
  fit(border_.bottom, border_.top, static_cast<float>(height_));
}

Sprite::~Sprite() {
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace tp
