// Tile: drag handling (direction, follow, threshold, flick, spring back) and the catalog picture.
#include "puzzle/tile.h"

#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"
#include "puzzle/board.h"
#include "puzzle/mono_utils.h"

tp::Vec3 Tile::GetLocalPosition(tp::Vec3 cell) const {
  return {(cell.x + 0.5f) * width, (cell.y + 0.5f) * width, 0};
}

void Tile::UpdateUI() {
  tp::Image* img = image.get();
  if (!img) return;
  MonoUtils* catalog = MonoUtils::instance.get();
  const int i = catalog ? catalog->FindTile(p) : -1;
  // A picture file that failed to load was reported by the loader; the catalog entry still decides.
  if (i >= 0 && i < static_cast<int>(catalog->tileSprites.size())) {
    img->SetColor({1, 1, 1, 1});
    img->SetSprite(catalog->tileSprites[size_t(i)]);
    return;
  }
  // A combination the catalog lacks still shows as a plain slate piece, so the board has no hole in it.
  if (!warnedMissingPicture_) {
    warnedMissingPicture_ = true;
    tp::Log::Warning("Tile: no catalog picture for a " + std::string(ToString(p.type)) + " tile with " +
                     std::to_string(p.paths.size()) + " openings");
  }
  img->SetSprite(nullptr);
  img->SetColor(tp::Color::Hex(0x46535E));
}

TileHost* Tile::Host() const {
  if (TileHost* h = host.get()) return h;
  return Board::instance.get();
}

std::optional<tp::Vec3> Tile::cell() const {
  const TileHost* h = Host();
  return h ? h->CellOf(*this) : std::nullopt;
}

bool Tile::CanMove(tp::Vec3 direct) const {
  if (p.type != TileType::Normal) return false;
  const TileHost* h = Host();
  return h && h->CanMove(*this, direct);
}

void Tile::OnTileMoveComplete() {
  sliding_ = false;
  onTileMoveComplete.Invoke(this, slideTarget_);
}

void Tile::Start() {
  if (tp::GameObject* o = Object()) o->SetSize({width - kGap, width - kGap});
  UpdateUI();
}

tp::Vec3 Tile::PointerWorld(const tp::PointerEventData& e) { return tp::Camera::main().ScreenToWorldPoint(e.position); }

void Tile::OnBeginDrag(tp::PointerEventData& e) {
  // A tile still sliding has its next cell fixed already; a new drag would aim from the old one.
  if (sliding_) return;
  TileHost* h = Host();
  if (h && h->RefusesDrags()) return;
  if (h) h->OnTileDragBegin(*this);
  dragging = true;
  beginDragTime = static_cast<float>(tp::Time::time());
  beginMousePosition = PointerWorld(e);
}

void Tile::OnDrag(tp::PointerEventData& e) {
  if (!dragging) return;
  const tp::Vec3 now = PointerWorld(e);
  const float dx = now.x - beginMousePosition.x;
  const float dy = now.y - beginMousePosition.y;
  moveDirect = {};
  float amount = 0;
  // Ties count as vertical.
  if (std::fabs(dx) > std::fabs(dy)) {
    moveDirect = GetPathVector(dx > 0 ? TilePath::Right : TilePath::Left);
    amount = std::fabs(dx);
  } else {
    moveDirect = GetPathVector(dy > 0 ? TilePath::Up : TilePath::Down);
    amount = std::fabs(dy);
  }
  if (!CanMove(moveDirect) || !dragging) return;
  tp::GameObject* o = Object();
  tp::Tween::Stop(o, tp::TweenKind::Move);
  o->SetLocalPosition(localPosition() + moveDirect * (amount * kUnitsPerWorldUnit));
  if (tp::Vec3::Distance(o->localPosition(), localPosition()) > width * kThresholdFraction) {
    StartSlide();
    dragging = false;
  }
}

void Tile::OnEndDrag(tp::PointerEventData& /*e*/) {
  if (dragging) {
    tp::GameObject* o = Object();
    const float d = tp::Vec3::Distance(o->localPosition(), localPosition());
    const float v = d / (static_cast<float>(tp::Time::time()) - beginDragTime);
    if (v > kFlickSpeed && CanMove(moveDirect)) {
      StartSlide();
    } else if (d > 0) {
      // Slow releases spring back; so does a flick toward a cell that is not free, which would otherwise
      // leave the tile standing off its cell.
      SpringBack();
    }
  }
  dragging = false;
}

void Tile::StartSlide() {
  tp::GameObject* o = Object();
  slideTarget_ = cell().value_or(tp::Vec3{}) + moveDirect;
  sliding_ = true;
  // The host takes the target cell and gives the slide its sound.
  if (TileHost* h = Host()) h->OnTileSlideBegin(*this, slideTarget_);
  tp::Tween::Stop(o, tp::TweenKind::Move);
  tp::Tween::MoveTo(o, {.position = GetLocalPosition(slideTarget_),
                        .time = kSlideTime,
                        .isLocal = true,
                        .onComplete = tp::WhileAlive(this, &Tile::OnTileMoveComplete)});
}

void Tile::SpringBack() {
  tp::GameObject* o = Object();
  tp::Tween::Stop(o, tp::TweenKind::Move);
  tp::Tween::MoveTo(o, {.position = localPosition(), .time = kSpringBackTime, .isLocal = true});
}
