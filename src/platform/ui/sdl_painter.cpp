// SdlPainter: SDL_RenderCopy / FillRect / Geometry calls with pixel-snapped axis-aligned edges.
#include "platform/ui/sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/ui/picture_copy.h"
#include "platform/ui/resources.h"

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

static_assert(SdlPainter::kDefaultTargetFormat == SDL_PIXELFORMAT_ARGB8888);

SdlPainter::~SdlPainter() {
  for (auto& [sprite, entry] : textures_) Destroy(entry);
}

void SdlPainter::Destroy(Entry& entry) {
  for (Copy& copy : entry.copies) SDL_DestroyTexture(copy.texture);
  entry.copies.clear();
  entry.asked.clear();
}

void SdlPainter::BeginFrame() {
  const Camera& cam = Camera::main();
  const float s = cam.scale();
  const Vec2 off = cam.offset();
  const float h = static_cast<float>(cam.windowHeight());
  // x' = (x + W/2) s + off.x ; y' = h - ((y + H/2) s + off.y)
  screen_ = {s, 0, 0, -s, Camera::kCanvasWidth / 2 * s + off.x, h - (Camera::kCanvasHeight / 2 * s + off.y)};
  pixelsPerUnit_ = s;
  ++frame_;
  DrawHeldFill();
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

void SdlPainter::NoteSceneLoaded() {
  // A scene left before it settled (a player tapping on at once) gives back its spare copies now, and the
  // pictures decoded so far their pixels, before the new scene decodes its own: else they would pile up.
  if (settling_) {
    ReleaseUnused();
    TrimSpare();
  }
  Resources::ReleasePixels();
  sceneLoadFrame_ = frame_;
  settling_ = true;
  settledAt_ = Time::unscaledTime() + kSettleSeconds;
}

size_t SdlPainter::ReleaseIfSettled() {
  if (!settling_ || Time::unscaledTime() < settledAt_) return 0;
  settling_ = false;
  ReleaseUnused();
  return TrimSpare() + Resources::ReleasePixels();
}

size_t SdlPainter::copyBytes() const {
  size_t bytes = 0;
  for (const auto& [sprite, entry] : textures_)
    for (const Copy& copy : entry.copies) bytes += copy.bytes();
  return bytes;
}

size_t SdlPainter::idleCopyBytes() const {
  size_t bytes = 0;
  for (const auto& [sprite, entry] : textures_)
    for (const Copy& copy : entry.copies)
      if (Idle(copy)) bytes += copy.bytes();
  return bytes;
}

size_t SdlPainter::TrimSpare() {
  size_t budget = spareBudget_;
  if (!spareBudgetSet_) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
    budget = kSpareScreens * static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)) * 4;
  }
  struct Spare {
    int rank;
    long long lastUse;
    Entry* entry;
    SDL_Texture* texture;
    size_t bytes;
  };
  std::vector<Spare> spare;
  for (auto& [key, entry] : textures_) {
    const SpritePtr sprite = entry.owner.lock();
    if (!sprite) continue;
    const int baseW = std::max(1, static_cast<int>(std::lround(static_cast<float>(sprite->width()) * entry.scale)));
    const int baseH = std::max(1, static_cast<int>(std::lround(static_cast<float>(sprite->height()) * entry.scale)));
    long long latest = 0;
    for (const Copy& copy : entry.copies) latest = std::max(latest, copy.lastUse);
    // What the scene shows stays. The rest is spare: the copies of what it does not show, and the steps of a
    // fade or zoom that led to what it shows.
    for (const Copy& copy : entry.copies) {
      if (!Idle(copy) && copy.lastUse == latest) continue;
      // Kept first, most recently drawn first: the plain copy at the window's scale, which serves any draw of
      // the picture without its pixels; then the picture's last look; then the steps.
      const bool base = copy.argb == 0xFFFFFFFF && copy.w == baseW && copy.h == baseH;
      spare.push_back({base ? 0 : copy.lastUse == latest ? 1 : 2, copy.lastUse, &entry, copy.texture, copy.bytes()});
    }
  }
  std::sort(spare.begin(), spare.end(), [](const Spare& a, const Spare& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.lastUse > b.lastUse;
  });
  size_t kept = 0, freed = 0;
  for (const Spare& s : spare) {
    if (kept + s.bytes <= budget) {
      kept += s.bytes;
      continue;
    }
    auto& copies = s.entry->copies;
    copies.erase(std::find_if(copies.begin(), copies.end(), [&](const Copy& c) { return c.texture == s.texture; }));
    SDL_DestroyTexture(s.texture);
    freed += s.bytes;
  }
  return freed;
}

SdlPainter::Copy SdlPainter::MakeCopy(Entry& entry, const Sprite& sprite, unsigned argb, int w, int h) {
  Copy copy{argb, w, h, nullptr, 0};
  // The build prepares the plain copies of the first screens' pictures at the default window's scale: such a copy
  // is read as it is drawn, without decoding or scaling the picture.
  if (argb == 0xFFFFFFFF && sprite.fromFile() && sprite.density() == 1) {
    SDL_Surface* pixels = nullptr;
    auto prepared = ReadPreparedCopy(Resources::PreparedCopyPath(sprite.name(), w, h), &pixels);
    if (prepared && pixels && prepared->sourceW == sprite.width() && prepared->sourceH == sprite.height()) {
      sprite.NoteOpacity(prepared->opaque);
      copy.opaqueInset = sprite.opaque() ? 0 : prepared->opaqueInset;
      if (sprite.opaque() && targetFormat_ != SDL_PIXELFORMAT_ARGB8888) {
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels, targetFormat_, 0)) {
          SDL_FreeSurface(pixels);
          pixels = converted;
        }
      }
      copy.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
      SDL_FreeSurface(pixels);
      if (copy.texture) {
        entry.prepared = std::move(prepared);
        SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeLinear);
        return copy;
      }
      copy.opaqueInset = 0;
    } else if (pixels) {
      SDL_FreeSurface(pixels);
    }
  }
  SDL_Surface* src = sprite.surface();
  if (!src) return copy;
  SDL_Surface* work = src;
  auto replace = [&work, src](SDL_Surface* next) {
    if (work != src) SDL_FreeSurface(work);
    work = next;
  };
  if (argb != 0xFFFFFFFF) {
    SDL_Surface* tinted = SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!tinted) return copy;
    // Unblended, the colour and opacity modulation land in the copy's own pixels.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(src, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
    SDL_SetSurfaceAlphaMod(src, argb >> 24);
    SDL_BlitSurface(src, nullptr, tinted, nullptr);
    SDL_SetSurfaceColorMod(src, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(src, 255);
    replace(tinted);
  }
  if (w != src->w || h != src->h) {
    // The same smoothing the renderer applies when it scales at draw time, done once.
    SDL_Surface* scaled = ScaledCopy(work, w, h);
    if (!scaled) {
      Log::Warning("Cannot scale " + sprite.name() + ": " + SDL_GetError());
      replace(nullptr);
      return copy;
    }
    replace(scaled);
    ++scaledCopiesMade_;
  }
  if (sprite.opaque() && (argb >> 24) == 0xFF && targetFormat_ != SDL_PIXELFORMAT_ARGB8888) {
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(work, targetFormat_, 0)) replace(converted);
  }
  if (!sprite.opaque() && work->format->format == SDL_PIXELFORMAT_ARGB8888) copy.opaqueInset = OpaqueInset(work);
  copy.texture = SDL_CreateTextureFromSurface(renderer_, work);
  replace(nullptr);
  if (!copy.texture) {
    Log::Warning("Cannot make a texture of " + sprite.name() + ": " + SDL_GetError());
    return copy;
  }
  SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeLinear);
  return copy;
}

SdlPainter::Entry* SdlPainter::EntryFor(const SpritePtr& sprite) {
  // Only the size is asked for here: the pixels are read when a copy is made.
  if (!sprite || sprite->width() <= 0 || sprite->height() <= 0) return nullptr;
  auto it = textures_.find(sprite.get());
  if (it != textures_.end() && it->second.owner.lock() != sprite) {
    Destroy(it->second);  // an old sprite at a reused address
    textures_.erase(it);
    it = textures_.end();
  }
  if (it == textures_.end()) it = textures_.emplace(sprite.get(), Entry{sprite, pixelsPerUnit_, {}, {}, {}, {}}).first;
  Entry& entry = it->second;
  if (entry.scale != pixelsPerUnit_) {  // the window changed size: the copies are made again at the new scale
    Destroy(entry);
    entry.scale = pixelsPerUnit_;
  }
  return &entry;
}

bool SdlPainter::PartOpaque(Entry& entry, const Sprite& sprite, PixelRect part) {
  const int x = static_cast<int>(std::floor(part.x)), y = static_cast<int>(std::floor(part.y));
  const int w = static_cast<int>(std::ceil(part.x + part.w)) - x, h = static_cast<int>(std::ceil(part.y + part.h)) - y;
  for (const Entry::Part& p : entry.parts)
    if (p.x == x && p.y == y && p.w == w && p.h == h) return p.opaque;
  // A picture drawn from its prepared copy is not decoded for this: the copy's file says which pixels are opaque.
  const PreparedCopy* prepared = !sprite.hasPixels() && entry.prepared ? &*entry.prepared : nullptr;
  SDL_Surface* s = prepared ? nullptr : sprite.surface();
  if (!s && !prepared) return false;
  const int sw = s ? s->w : prepared->sourceW, sh = s ? s->h : prepared->sourceH;
  const int x0 = std::max(0, x - 1), y0 = std::max(0, y - 1);
  const int x1 = std::min(sw, x + w + 1), y1 = std::min(sh, y + h + 1);
  bool opaque = x1 > x0 && y1 > y0;
  for (int row = y0; row < y1 && opaque; ++row) {
    if (prepared) {
      for (int col = x0; col < x1 && opaque; ++col) opaque = prepared->SourcePixelOpaque(col, row);
      continue;
    }
    const Uint32* pixels = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + row * s->pitch);
    for (int col = x0; col < x1 && opaque; ++col) opaque = (pixels[col] >> 24) == 0xFF;
  }
  if (entry.parts.size() < kMaxParts) entry.parts.push_back({x, y, w, h, opaque});
  return opaque;
}

const SdlPainter::Copy* SdlPainter::CopyAt(Entry& entry, const Sprite& sprite, unsigned argb, int w, int h,
                                           Make make) {
  for (Copy& c : entry.copies)
    if (c.argb == argb && c.w == w && c.h == h) {
      c.lastUse = frame_;
      return &c;
    }
  if (make == Make::No) return nullptr;
  if (entry.copies.size() >= kMaxCopies) {
    if (make != Make::Always) return nullptr;
    // A picture's copies can all be steps of fades (a card shown and hidden) at one size while a draw at the
    // other size, a stretched slice, needs its plain copy: without it the draw would be dropped and the board
    // show through the card. The least recently drawn copy makes room, tinted ones before plain ones.
    auto older = [](const Copy& a, const Copy& b) {
      const bool aPlain = a.argb == 0xFFFFFFFF, bPlain = b.argb == 0xFFFFFFFF;
      return aPlain != bPlain ? bPlain : a.lastUse < b.lastUse;
    };
    auto victim = std::min_element(entry.copies.begin(), entry.copies.end(), older);
    SDL_DestroyTexture(victim->texture);
    entry.copies.erase(victim);
  }
  Copy copy = MakeCopy(entry, sprite, argb, w, h);
  if (!copy.texture) return nullptr;
  copy.lastUse = frame_;
  entry.copies.push_back(copy);
  return &entry.copies.back();
}

SdlPainter::Source SdlPainter::SourceFor(const SpritePtr& sprite, unsigned argb, int wholeW, int wholeH,
                                         bool enlarged) {
  Entry* entry = EntryFor(sprite);
  if (!entry) return {};
  const int ownW = sprite->width(), ownH = sprite->height();
  const int windowW = std::max(1, static_cast<int>(std::lround(static_cast<float>(ownW) * entry->scale)));
  const int windowH = std::max(1, static_cast<int>(std::lround(static_cast<float>(ownH) * entry->scale)));
  // The plain copy drawn from when nothing fits better: at the window's scale, or at its own size when drawn
  // enlarged past it; made at once, since every draw of the picture can use it.
  const int baseW = enlarged ? ownW : windowW, baseH = enlarged ? ownH : windowH;
  const bool whole = wholeW > 0 && wholeH > 0;
  const int w = whole ? wholeW : baseW, h = whole ? wholeH : baseH;
  const bool plainBase = argb == 0xFFFFFFFF && w == baseW && h == baseH;
  if (const Copy* exact = CopyAt(*entry, *sprite, argb, w, h, plainBase ? Make::Always : Make::No))
    return {exact->texture, false, 255, exact->opaqueInset};
  // Any other copy is made the second time it is asked for.
  auto& asked = entry->asked;
  auto seen = std::find_if(asked.begin(), asked.end(),
                           [&](const Copy& c) { return c.argb == argb && c.w == w && c.h == h; });
  if (seen != asked.end()) {
    asked.erase(seen);
    if (const Copy* exact = CopyAt(*entry, *sprite, argb, w, h, Make::IfRoom))
      return {exact->texture, false, 255, exact->opaqueInset};
  } else {
    if (asked.size() >= kMaxAsked) asked.erase(asked.begin());
    asked.push_back({argb, w, h, nullptr});
  }
  const Copy* base = CopyAt(*entry, *sprite, 0xFFFFFFFF, baseW, baseH, Make::Always);
  if (!base) return {};
  return {base->texture, (argb & 0xFFFFFF) != 0xFFFFFF, static_cast<unsigned char>(argb >> 24),
          argb >> 24 == 0xFF ? base->opaqueInset : 0};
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
  DrawHeldFill();  // in the clip it was asked for
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Clip& c = clips_.back();
  SDL_Rect r{c.x, c.y, c.w, c.h};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::DrawHeldFill() {
  if (heldFill_.w <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, heldRgb_[0], heldRgb_[1], heldRgb_[2], 255);
  const SDL_Rect box{heldFill_.x, heldFill_.y, heldFill_.w, heldFill_.h};
  SDL_RenderFillRect(renderer_, &box);
  heldFill_ = {};
}

void SdlPainter::FillRectUnderPicture(const Affine& matrix, Rect rect, Color color) {
  DrawHeldFill();
  const Affine f = screen_ * matrix;
  if (Channel(color.a) != 255 || !AxisAligned(f)) {
    FillRect(matrix, rect, color);
    return;
  }
  const Clip c = PixelBounds(matrix, rect);
  if (c.w < 1 || c.h < 1) {  // unsnapped, as FillRect draws it
    FillRect(matrix, rect, color);
    return;
  }
  heldFill_ = c;
  heldRgb_[0] = Channel(color.r);
  heldRgb_[1] = Channel(color.g);
  heldRgb_[2] = Channel(color.b);
}

void SdlPainter::FillRect(const Affine& matrix, Rect rect, Color color) {
  DrawHeldFill();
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

namespace {

// The texture rect for sprite pixels [from, from + length) in a texture `scale` times the sprite's size and
// `limit` pixels long. When the draw is at the texture's scale (`exact`: the unsnapped length it covers) and
// its snapped length `drawn` is only rounded away from it, the rect is made exactly that long, so the renderer
// copies pixel for pixel instead of scaling by a pixel.
void SourceSpan(float from, float length, float scale, int limit, float exact, float drawn, int& pos, int& len) {
  pos = static_cast<int>(std::lround(from * scale));
  len = static_cast<int>(std::lround((from + length) * scale)) - pos;
  const int whole = static_cast<int>(std::lround(drawn));
  if (std::abs(exact - length * scale) < 0.51f && std::abs(drawn - static_cast<float>(whole)) < 1e-3f &&
      std::abs(len - whole) <= 1 && whole <= limit) {
    len = whole;
    pos = std::clamp(pos, 0, limit - len);
  }
}

}  // namespace

void SdlPainter::DrawSprite(const SpritePtr& sprite, PixelRect source, const Affine& matrix, Rect rect, Color tint) {
  if (Channel(tint.a) == 0) {  // a picture fading in is still shown: its copies stay
    if (auto it = textures_.find(sprite.get()); it != textures_.end())
      for (Copy& copy : it->second.copies) copy.lastUse = frame_;
    return;
  }
  if (rect.size.x <= 0 || rect.size.y <= 0 || source.w <= 0 || source.h <= 0) return;
  const Affine f = screen_ * matrix;
  const bool axisAligned = AxisAligned(f);
  // Where it lands in window pixels: a snapped rect when axis-aligned, else a rect turned about its centre.
  SDL_FRect dst{};
  float exactW = 0, exactH = 0;  // unsnapped
  int flip = SDL_FLIP_NONE;
  float angle = 0;
  if (axisAligned) {
    float xa = f.a * rect.min.x + f.tx, xb = f.a * rect.max().x + f.tx;
    float ya = f.d * rect.max().y + f.ty, yb = f.d * rect.min.y + f.ty;  // picture top first
    if (xa > xb) {
      std::swap(xa, xb);
      flip |= SDL_FLIP_HORIZONTAL;
    }
    if (ya > yb) {
      std::swap(ya, yb);
      flip |= SDL_FLIP_VERTICAL;
    }
    Snap(xa, xb, dst.x, dst.w);
    Snap(ya, yb, dst.y, dst.h);
    exactW = xb - xa;
    exactH = yb - ya;
  } else {
    // SDL turns the destination rect about its centre (clockwise degrees, y down).
    float det = f.a * f.d - f.b * f.c;
    bool mirrored = det > 0;  // the canvas-to-window mapping itself flips y, so an unmirrored drawing has det < 0
    float ax = mirrored ? -f.a : f.a, bx = mirrored ? -f.b : f.b;
    angle = std::atan2(bx, ax) * 180.0f / 3.14159265358979f;
    float w = rect.size.x * std::hypot(f.a, f.b), h = rect.size.y * std::hypot(f.c, f.d);
    Vec2 c = f.Apply(rect.center());
    dst = {c.x - w / 2, c.y - h / 2, w, h};
    flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  }
  if (dst.w <= 0 || dst.h <= 0) return;
  // Pixels drawn per sprite pixel: a picture enlarged past the window's scale (a pop) is scaled from its own
  // pixels, which hold the detail a copy at the window's scale lost.
  const float ex = dst.w / source.w, ey = dst.h / source.h;
  const float window = pixelsPerUnit_;
  const bool enlarged = ex > window * 1.02f && ey > window * 1.02f;
  const Uint8Rgb rgb{Channel(tint.r), Channel(tint.g), Channel(tint.b)};
  const unsigned key = (unsigned{Channel(tint.a)} << 24) | (unsigned{rgb.r} << 16) | (unsigned{rgb.g} << 8) | rgb.b;
  const bool whole = axisAligned && source.x == 0 && source.y == 0 && source.w == static_cast<float>(sprite->width()) &&
                     source.h == static_cast<float>(sprite->height()) && dst.w == std::round(dst.w) &&
                     dst.h == std::round(dst.h);
  Source from = SourceFor(sprite, key, whole ? static_cast<int>(dst.w) : 0, whole ? static_cast<int>(dst.h) : 0,
                          enlarged);
  SDL_Texture* tex = from.texture;
  if (!tex) return;
  if (from.modulated) SDL_SetTextureColorMod(tex, rgb.r, rgb.g, rgb.b);
  else SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, from.alpha);
  bool opaque = Channel(tint.a) == 255 && sprite->opaque();
  if (Channel(tint.a) == 255 && !opaque && !whole) opaque = PartOpaque(*EntryFor(sprite), *sprite, source);
  SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  int texW = 0, texH = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
  const float sx = static_cast<float>(texW) / static_cast<float>(sprite->width());
  const float sy = static_cast<float>(texH) / static_cast<float>(sprite->height());
  SDL_Rect src{};
  // Only an unturned draw can be a pixel-for-pixel copy; a turned one keeps the proportional rect.
  SourceSpan(source.x, source.w, sx, texW, exactW, axisAligned ? dst.w : 0.5f, src.x, src.w);
  SourceSpan(source.y, source.h, sy, texH, exactH, axisAligned ? dst.h : 0.5f, src.y, src.h);
  if (src.w <= 0 || src.h <= 0) return;
  // Drawn pixel for pixel, as a still picture is: the part known opaque needs no blending.
  const bool pixelForPixel = axisAligned && flip == SDL_FLIP_NONE && src.x == 0 && src.y == 0 && src.w == texW &&
                             src.h == texH && dst.w == static_cast<float>(texW) &&
                             dst.h == static_cast<float>(texH) && dst.x == std::round(dst.x) &&
                             dst.y == std::round(dst.y);
  if (heldFill_.w > 0) {
    // An unblended pixel-for-pixel copy writes every pixel of its rect: a fill under it would never show.
    const Clip& h = heldFill_;
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    if (opaque && from.alpha == 255 && pixelForPixel && x <= h.x && y <= h.y && x + texW >= h.x + h.w &&
        y + texH >= h.y + h.h) {
      heldFill_ = {};
      ++fillsDropped_;
    } else {
      DrawHeldFill();
    }
  }
  if (!opaque && from.opaqueInset > 0 && pixelForPixel)
    DrawWithOpaqueMiddle(tex, from.opaqueInset, static_cast<int>(dst.x), static_cast<int>(dst.y), texW, texH);
  else if (axisAligned && flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, tex, &src, &dst);
  else SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::DrawWithOpaqueMiddle(SDL_Texture* texture, int inset, int x, int y, int w, int h) {
  const int k = inset;
  ++opaqueMiddlesDrawn_;
  // Top and bottom bands whole, then the sides between them, then the middle.
  const SDL_Rect parts[5] = {{0, 0, w, k}, {0, h - k, w, k}, {0, k, k, h - 2 * k}, {w - k, k, k, h - 2 * k},
                             {k, k, w - 2 * k, h - 2 * k}};
  for (int i = 0; i < 5; ++i) {
    const SDL_Rect& part = parts[i];
    if (i == 4) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect to{x + part.x, y + part.y, part.w, part.h};
    SDL_RenderCopy(renderer_, texture, &part, &to);
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void SdlPainter::DrawTriangles(const SpritePtr& sprite, const std::vector<PaintVertex>& vertices,
                               const std::vector<int>& indices, const Affine& matrix, Color tint) {
  if (vertices.empty() || indices.empty()) return;
  DrawHeldFill();
  SDL_Texture* tex = sprite ? SourceFor(sprite, 0xFFFFFFFF, 0, 0, false).texture : nullptr;
  if (sprite && !tex) return;
  if (tex) {  // the tint comes with the vertices; a sprite draw may have left its own on the texture
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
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
