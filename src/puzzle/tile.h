// Tile: one piece on a board; its drag rules (direction, threshold, flick) and its picture.
#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/vec.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/image.h"
#include "puzzle/rules/level.h"
#include "puzzle/tile_host.h"

class Tile : public tp::Component,
             public tp::IBeginDragHandler,
             public tp::IDragHandler,
             public tp::IEndDragHandler {
 public:
  // Drag tuning: a slide starts past a fifth of a cell, or on release faster than kFlickSpeed board units
  // per second; board units per world unit (the canvas scale of the camera).
  static constexpr float kThresholdFraction = 0.2f;
  static constexpr float kFlickSpeed = 100;
  static constexpr float kUnitsPerWorldUnit = 100;
  static constexpr float kSlideTime = 0.03f;
  static constexpr float kSpringBackTime = 0.02f;
  // The gap left between neighbouring tiles.
  static constexpr float kGap = 2.5f;

  // The tile's description, its own copy.
  TileP p;
  float width = 0;
  tp::Handle<tp::Image> image;
  tp::Handle<tp::GameObject> star;
  tp::Event<Tile*, tp::Vec3> onTileMoveComplete;

  tp::Vec3 moveDirect{};
  bool dragging = false;
  tp::Vec3 beginMousePosition{};
  float beginDragTime = 0;

  // The board the tile stands on; when empty, the play board (Board::instance).
  tp::Handle<TileHost> host;

  // The cell the tile stands on, as its board has it (nothing off a board).
  std::optional<tp::Vec3> cell() const;
  // The centre of the tile's cell (of cell 0, 0 off a board), and of any cell, in the board frame.
  tp::Vec3 localPosition() const { return GetLocalPosition(cell().value_or(tp::Vec3{})); }
  tp::Vec3 GetLocalPosition(tp::Vec3 cell) const;
  // Shows the catalog picture of `p`.
  void UpdateUI();

  bool CanMove(tp::Vec3 direct) const;
  // End of a slide's tween: tells onTileMoveComplete the cell the tile slid into.
  void OnTileMoveComplete();
  bool sliding() const { return sliding_; }

  void Start() override;
  void OnBeginDrag(tp::PointerEventData& e) override;
  void OnDrag(tp::PointerEventData& e) override;
  void OnEndDrag(tp::PointerEventData& e) override;

 private:
  TileHost* Host() const;
  tp::GameObject* Object() const { return gameObject(); }
  void StartSlide();
  void SpringBack();
  static tp::Vec3 PointerWorld(const tp::PointerEventData& e);

  bool sliding_ = false;
  tp::Vec3 slideTarget_{};
  bool warnedMissingPicture_ = false;
};
