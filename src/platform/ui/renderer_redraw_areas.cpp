// Renderer: the redraw-area tracking. A change under a RedrawArea is noted as that area's; before a frame the
// pending areas are measured where they are now, merged with where they were drawn, and a sliver of a move waits.
#include "platform/ui/renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/draw_modifier.h"
#include "platform/ui/redraw_area.h"
#include "platform/ui/sdl_painter.h"

namespace tp {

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

}  // namespace tp
