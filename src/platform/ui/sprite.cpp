// Sprite: owns its surface; keeps one pixel format so textures and pixel reads behave alike everywhere.
#include "platform/ui/sprite.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/ui/picture_copy.h"

namespace tp {
namespace {

// Takes `surface`; the same pixels in ARGB8888, or nullptr (logged) when they cannot be converted.
SDL_Surface* ToArgb(SDL_Surface* surface, const std::string& name) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!converted) Log::Warning("Sprite " + name + ": cannot convert pixels: " + SDL_GetError());
  return converted;
}

}  // namespace

Sprite::Sprite(std::string name, SDL_Surface* surface, SpriteBorder border)
    : name_(std::move(name)), border_(border) {
  surface_ = ToArgb(surface, name_);
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
    opaque_ = AllOpaque(surface_);
    opacityKnown_ = true;
  }
  FitBorders();
}

Sprite::Sprite(std::string name, int width, int height, SpriteBorder border, Reader reader, int density)
    : name_(std::move(name)),
      reader_(std::move(reader)),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      density_(std::max(1, density)),
      border_(border) {
  FitBorders();
}

void Sprite::FitBorders() {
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
  fit(border_.left, border_.right, units().x);
  fit(border_.bottom, border_.top, units().y);
}

Sprite::~Sprite() {
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* Sprite::surface() const {
  if (surface_ || !reader_ || width_ <= 0) return surface_;
  SDL_Surface* read = ToArgb(reader_(), name_);
  if (read && (read->w != width_ || read->h != height_)) {
    // The file changed under a running game: drawing other pixels at the old size would be wrong either way.
    Log::Warning("Sprite " + name_ + ": its file no longer holds a " + std::to_string(width_) + "x" +
                 std::to_string(height_) + " picture");
    SDL_FreeSurface(read);
    read = nullptr;
  }
  if (!read) reader_ = nullptr;
  if (read && !opacityKnown_) {
    opaque_ = AllOpaque(read);
    opacityKnown_ = true;
  }
  surface_ = read;
  return surface_;
}

void Sprite::NoteOpacity(bool opaque) const {
  if (opacityKnown_) return;
  opaque_ = opaque;
  opacityKnown_ = true;
}

size_t Sprite::ReleasePixels() {
  if (!surface_ || !reader_) return 0;
  const size_t bytes = static_cast<size_t>(surface_->pitch) * static_cast<size_t>(surface_->h);
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
  return bytes;
}

}  // namespace tp
