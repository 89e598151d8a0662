// SdlPainter: SDL_RenderCopy / FillRect / Geometry calls with pixel-snapped axis-aligned edges.
#include "platform/ui/sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/log.h"

namespace tp {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

bool AxisAligned(const Affine& f) { return std::abs(f.b) < 1e-4f && std::abs(f.c) < 1e-4f; }

// One edge pair snapped to whole pixels; kept unsnapped when that would make it vanish.
void Snap(float a, float b, float& pos, float& len) {
  float ra = std::round(a), rb = std::round(b);
  if (rb - ra >= 1) {
    pos = ra;
    len = rb - ra;
  } else {
    pos = a;
    len = b - a;
  }
}

}  // namespace

SdlPainter::~SdlPainter() {
  for (auto& [sprite, entry] : textures_) Destroy(entry);
}

void SdlPainter::Destroy(Entry& entry) {
  for (auto& [rgb, texture] : entry.tinted) SDL_DestroyTexture(texture);
  entry.tinted.clear();
  SDL_DestroyTexture(entry.texture);
  entry.texture = nullptr;
}

void SdlPainter::BeginFrame() {
  const Camera& cam = Camera::main();
  const float s = cam.scale();
  const Vec2 off = cam.offset();
  const float h = static_cast<float>(cam.windowHeight());
  // x' = (x + W/2) s + off.x ; y' = h - ((y + H/2) s + off.y)
  screen_ = {s, 0, 0, -s, Camera::kCanvasWidth / 2 * s + off.x, h - (Camera::kCanvasHeight / 2 * s + off.y)};
  pixelsPerUnit_ = s;
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlPainter::ReleaseUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      Destroy(it->second);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Texture* SdlPainter::TextureFor(const SpritePtr& sprite) {
  if (!sprite || !sprite->surface()) return nullptr;
  auto it = textures_.find(sprite.get());
  if (it != textures_.end()) {
    if (it->second.owner.lock() == sprite) return it->second.texture;
    Destroy(it->second);  // an old sprite at a reused address
    textures_.erase(it);
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, sprite->surface());
  if (!tex) {
    Log::Warning("Cannot make a texture of " + sprite->name() + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  textures_[sprite.get()] = {sprite, tex, {}};
  return tex;
}

SDL_Texture* SdlPainter::TintedTextureFor(const SpritePtr& sprite, Uint8Rgb rgb, bool& modulated) {
  modulated = false;
  SDL_Texture* plain = TextureFor(sprite);
  if (!plain || (rgb.r == 255 && rgb.g == 255 && rgb.b == 255)) return plain;
  Entry& entry = textures_[sprite.get()];
  const unsigned key = (unsigned{rgb.r} << 16) | (unsigned{rgb.g} << 8) | rgb.b;
  if (auto it = entry.tinted.find(key); it != entry.tinted.end()) return it->second;
  modulated = true;
  if (entry.tinted.size() >= kMaxTints) return plain;
  SDL_Surface* src = sprite->surface();
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!copy) return plain;
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
  SDL_SetSurfaceColorMod(src, rgb.r, rgb.g, rgb.b);
  SDL_BlitSurface(src, nullptr, copy, nullptr);
  SDL_SetSurfaceColorMod(src, 255, 255, 255);
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, copy);
  SDL_FreeSurface(copy);
  if (!tex) return plain;
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  entry.tinted[key] = tex;
  modulated = false;
  return tex;
}

SdlPainter::Clip SdlPainter::PixelBounds(const Affine& matrix, Rect rect) const {
  Affine f = screen_ * matrix;
  Vec2 p[4] = {f.Apply(rect.min), f.Apply({rect.max().x, rect.min.y}), f.Apply(rect.max()),
               f.Apply({rect.min.x, rect.max().y})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (Vec2 q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  Clip c{static_cast<int>(std::round(x0)), static_cast<int>(std::round(y0)), 0, 0};
  c.w = static_cast<int>(std::round(x1)) - c.x;
  c.h = static_cast<int>(std::round(y1)) - c.y;
  return c;
}

bool SdlPainter::Visible(const Affine& matrix, Rect rect) const {
  Clip c = PixelBounds(matrix, rect);
  int ox = 0, oy = 0, ow = 0, oh = 0;
  if (!clips_.empty()) {
    const Clip& o = clips_.back();
    ox = o.x, oy = o.y, ow = o.w, oh = o.h;
  } else if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) {
    return true;
  }
  // One pixel of margin: anti-aliased edges and rounding never lose a visible sliver.
  return c.x <= ox + ow + 1 && c.x + c.w >= ox - 1 && c.y <= oy + oh + 1 && c.y + c.h >= oy - 1;
}

bool SdlPainter::PushClip(const Affine& matrix, Rect rect) {
  Clip c = PixelBounds(matrix, rect);
  PushPixelClip(c);
  return clips_.back().w > 0 && clips_.back().h > 0;
}

void SdlPainter::PushPixelClip(Clip c) {
  if (!clips_.empty()) {
    const Clip& o = clips_.back();
    int l = std::max(c.x, o.x), t = std::max(c.y, o.y);
    int r = std::min(c.x + c.w, o.x + o.w), b = std::min(c.y + c.h, o.y + o.h);
    c = {l, t, std::max(0, r - l), std::max(0, b - t)};
  }
  c.w = std::max(0, c.w);
  c.h = std::max(0, c.h);
  clips_.push_back(c);
  ApplyClip();
}

void SdlPainter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void SdlPainter::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Clip& c = clips_.back();
  SDL_Rect r{c.x, c.y, c.w, c.h};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::FillRect(const Affine& matrix, Rect rect, Color color) {
  // A clear rect (an invisible touch catcher) would still cost a blend of every pixel it covers.
  if (Channel(color.a) == 0) return;
  Affine f = screen_ * matrix;
  if (!AxisAligned(f)) {
    std::vector<PaintVertex> v{{rect.min, {}}, {{rect.max().x, rect.min.y}, {}}, {rect.max(), {}},
                               {{rect.min.x, rect.max().y}, {}}};
    DrawTriangles(nullptr, v, {0, 1, 2, 0, 2, 3}, matrix, color);
    return;
  }
  float xa = f.a * rect.min.x + f.tx, xb = f.a * rect.max().x + f.tx;
  float ya = f.d * rect.max().y + f.ty, yb = f.d * rect.min.y + f.ty;
  SDL_FRect dst;
  Snap(std::min(xa, xb), std::max(xa, xb), dst.x, dst.w);
  Snap(std::min(ya, yb), std::max(ya, yb), dst.y, dst.h);
  if (dst.w <= 0 || dst.h <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
  SDL_RenderFillRectF(renderer_, &dst);
}

void SdlPainter::DrawSprite(const SpritePtr& sprite, PixelRect source, const Affine& matrix, Rect rect, Color tint) {
  if (Channel(tint.a) == 0) return;
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  bool modulated = false;
  SDL_Texture* tex = TintedTextureFor(sprite, {Channel(tint.r), Channel(tint.g), Channel(tint.b)}, modulated);
  if (!tex) return;
  if (modulated) SDL_SetTextureColorMod(tex, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  else SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, Channel(tint.a));
  SDL_SetTextureBlendMode(tex, sprite->opaque() && Channel(tint.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_Rect src{static_cast<int>(std::round(source.x)), static_cast<int>(std::round(source.y)),
               static_cast<int>(std::round(source.x + source.w)) - static_cast<int>(std::round(source.x)),
               static_cast<int>(std::round(source.y + source.h)) - static_cast<int>(std::round(source.y))};
  if (src.w <= 0 || src.h <= 0) return;
  Affine f = screen_ * matrix;
  if (AxisAligned(f)) {
    float xa = f.a * rect.min.x + f.tx, xb = f.a * rect.max().x + f.tx;
    float ya = f.d * rect.max().y + f.ty, yb = f.d * rect.min.y + f.ty;  // picture top first
    int flip = SDL_FLIP_NONE;
    if (xa > xb) {
      std::swap(xa, xb);
      flip |= SDL_FLIP_HORIZONTAL;
    }
    if (ya > yb) {
      std::swap(ya, yb);
      flip |= SDL_FLIP_VERTICAL;
    }
    SDL_FRect dst;
    Snap(xa, xb, dst.x, dst.w);
    Snap(ya, yb, dst.y, dst.h);
    if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, tex, &src, &dst);
    else SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // Rotated: SDL turns the destination rect about its centre (clockwise degrees, y down).
  float det = f.a * f.d - f.b * f.c;
  bool mirrored = det > 0;  // the canvas-to-window mapping itself flips y, so an unmirrored drawing has det < 0
  float ax = mirrored ? -f.a : f.a, bx = mirrored ? -f.b : f.b;
  float angle = std::atan2(bx, ax) * 180.0f / 3.14159265358979f;
  float w = rect.size.x * std::hypot(f.a, f.b), h = rect.size.y * std::hypot(f.c, f.d);
  Vec2 c = f.Apply(rect.center());
  SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlPainter::DrawTriangles(const SpritePtr& sprite, const std::vector<PaintVertex>& vertices,
                               const std::vector<int>& indices, const Affine& matrix, Color tint) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* tex = sprite ? TextureFor(sprite) : nullptr;
  if (sprite && !tex) return;
  Affine f = screen_ * matrix;
  SDL_Color color{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
  std::vector<SDL_Vertex> v;
  v.reserve(vertices.size());
  for (const PaintVertex& p : vertices) {
    Vec2 s = f.Apply(p.position);
    v.push_back({{s.x, s.y}, color, {p.uv.x, p.uv.y}});
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

}  // namespace tp
