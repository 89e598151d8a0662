// MonoUtils: the tile catalog of a scene with a board (pictures paired with tile descriptions and hint
// direction sets) and the templates of the board's pieces.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/vec.h"
#include "platform/ui/sprite.h"
#include "puzzle/rules/level.h"

namespace puzzle {

struct Vector3Array {
  std::vector<tp::Vec3> array;
};

class MonoUtils : public tp::Component {
 public:
  static inline tp::InstanceRef<MonoUtils> instance;

  tp::Template tilePrefab;
  tp::Template tileHintPrefab;
  tp::Template tileHintPrefab2;
  // Pictures and the tiles they show, parallel arrays. The editor's palette lists them in this order.
  std::vector<tp::SpritePtr> tileSprites;
  std::vector<rules::TileP> tilePs;
  // Hint-cell pictures and the direction sets they connect, parallel arrays.
  std::vector<tp::SpritePtr> hintSprites;
  std::vector<Vector3Array> hintPaths;
  tp::Template ballPrefab;
  tp::Template starPrefab;

  // Picture names (without the board folder), parallel to the arrays above; pictures are drawn per board
  // size, so the names stay and the pictures are reloaded for each size.
  std::vector<std::string> tileSpriteNames;
  std::vector<std::string> hintSpriteNames;

  // Fills tilePs/hintPaths and the names from the sprite naming convention, in the catalog order:
  //   0..5   Normal  up_down, left_right, up_left, up_right, down_left, down_right
  //   6..11  Fixed   the same six
  //   12..15 Start   up, down, left, right
  //   16..19 Goal    up, down, left, right
  //   20     Fixed   blank (no openings)
  // Hints: up, down, left, right (route ends), then the six pairs in the order above.
  void BuildStandardCatalog();

  // Loads the pictures of board size `size` (sprites/board<size>/); sizes outside 2..10 are clamped.
  void UseBoardSize(int size);
  int boardSize() const { return boardSize_; }
  // A picture of the current board folder by name ("ball", "star", "cell_empty").
  tp::SpritePtr BoardSprite(const std::string& name) const;

  // Catalog lookups; -1 when no entry matches (the piece then shows no picture).
  int FindTile(const rules::TileP& p) const;
  int FindHint(const std::vector<tp::Vec3>& paths) const;

  // The picture name of a tile or hint direction set by the naming convention ("normal_up_right").
  static std::string TileSpriteName(rules::TileType type, const std::vector<rules::TilePath>& paths);
  static std::string HintSpriteName(const std::vector<tp::Vec3>& paths);

  void OnEnable() override;
  void OnDestroy() override;

 private:
  int boardSize_ = 0;
};

}  // namespace puzzle
