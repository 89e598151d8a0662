// MonoUtils: the standard catalog built from the sprite names, per-size pictures, and the lookups.
#include "puzzle/mono_utils.h"

#include <algorithm>
#include <optional>

#include "platform/ui/resources.h"

using rules::GetPathVector;
using rules::TileP;
using rules::TilePath;
using rules::TileType;

namespace puzzle {

namespace {

// Start and Goal entries, route-end hints and joined names all follow this order, so changing it
// would shift catalog entries 12 to 19 and alter the picture names that get loaded.
constexpr TilePath kOrder[] = {TilePath::Up, TilePath::Down, TilePath::Left, TilePath::Right};

// The six two-opening pieces in the naming order of the sprite set.
const std::vector<std::vector<TilePath>>& Pairs() {
  // The position in this list fixes the catalog index: Up with Right is pair 3, so it is entry 3
  // as Normal, 6 + 3 = 9 as Fixed, and 4 + 3 = 7 among the hints.
  static const std::vector<std::vector<TilePath>> pairs = {
      {TilePath::Up, TilePath::Down},   {TilePath::Left, TilePath::Right}, {TilePath::Up, TilePath::Left},
      {TilePath::Up, TilePath::Right},  {TilePath::Down, TilePath::Left},  {TilePath::Down, TilePath::Right}};
  return pairs;
}

std::string_view TypePrefix(TileType type) {
  switch (type) {
    case TileType::Start: return "start";
    case TileType::Goal: return "goal";
    case TileType::Fixed: return "fixed";
    case TileType::Normal: return "normal";
    case TileType::None: break;
  }
  return "none";
}

std::string_view PathName(TilePath p) {
  switch (p) {
    case TilePath::Up: return "up";
    case TilePath::Down: return "down";
    case TilePath::Left: return "left";
    case TilePath::Right: break;
  }
  return "right";
}

// The opening a direction vector points to; nullopt for anything but the four unit vectors.
std::optional<TilePath> PathOf(tp::Vec3 v) {
  for (TilePath p : kOrder)
    if (GetPathVector(p) == v) return p;
  return std::nullopt;
}

// Openings joined in the fixed order up, down, left, right.
std::string JoinOpenings(const std::vector<TilePath>& paths) {
  std::string name;
  // Walks kOrder rather than paths, so {Right, Up} and {Up, Right} both give "_up_right", and an
  // opening listed twice is named once.
  for (TilePath p : kOrder) {
    if (std::find(paths.begin(), paths.end(), p) == paths.end()) continue;
    name += "_";
    name += PathName(p);
  }
  return name;
}

}  // namespace

std::string MonoUtils::TileSpriteName(TileType type, const std::vector<TilePath>& paths) {
  // A Fixed tile without openings has a picture name of its own; the other types would come out as
  // the bare prefix.
  if (type == TileType::Fixed && paths.empty()) return "fixed_blank";
  return std::string(TypePrefix(type)) + JoinOpenings(paths);
}

std::string MonoUtils::HintSpriteName(const std::vector<tp::Vec3>& paths) {
  std::vector<TilePath> openings;
  // Vectors that match no direction are left out of the name, so a set without a usable one gives
  // plain "hint".
  for (tp::Vec3 v : paths)
    if (auto p = PathOf(v)) openings.push_back(*p);
  return "hint" + JoinOpenings(openings);
}

void MonoUtils::BuildStandardCatalog() {
  tilePs.clear();
  hintPaths.clear();
  for (TileType type : {TileType::Normal, TileType::Fixed})
    for (const auto& pair : Pairs()) tilePs.push_back({type, pair, false});
  for (TileType type : {TileType::Start, TileType::Goal})
    for (TilePath p : kOrder) tilePs.push_back({type, {p}, false});
  tilePs.push_back({TileType::Fixed, {}, false});

  for (TilePath p : kOrder) hintPaths.push_back({{GetPathVector(p)}});
  for (const auto& pair : Pairs()) hintPaths.push_back({{GetPathVector(pair[0]), GetPathVector(pair[1])}});

  // Names are derived from the entries just built, one for each, which keeps index i the same tile
  // in both lists.
  tileSpriteNames.clear();
  for (const TileP& t : tilePs) tileSpriteNames.push_back(TileSpriteName(t.type, t.paths));
  hintSpriteNames.clear();
  for (const Vector3Array& h : hintPaths) hintSpriteNames.push_back(HintSpriteName(h.array));
  // Size 0 means UseBoardSize has not run yet, so the pictures wait for it. On a rebuild they are
  // reloaded here to stay parallel to the new names.
  if (boardSize_ > 0) UseBoardSize(boardSize_);
}

void MonoUtils::UseBoardSize(int size) {
  // After this the size is at least 2, so BoardSprite has a folder to load from; a request for 12
  // loads from board10.
  boardSize_ = std::clamp(size, 2, 10);
  tileSprites.clear();
  // Each result is kept even when it is null, because dropping one would shift the pictures behind
  // it against tilePs.
  for (const std::string& name : tileSpriteNames) tileSprites.push_back(BoardSprite(name));
  hintSprites.clear();
  for (const std::string& name : hintSpriteNames) hintSprites.push_back(BoardSprite(name));
}

tp::SpritePtr MonoUtils::BoardSprite(const std::string& name) const {
  if (boardSize_ <= 0) return nullptr;
  return tp::Resources::LoadSprite("board" + std::to_string(boardSize_) + "/" + name);
}

// Matches type and openings in any order, ignores the star flag, and returns the first fit. An
// empty opening list fits only the blank Fixed entry, 20.
int MonoUtils::FindTile(const TileP& p) const {
  for (size_t i = 0; i < tilePs.size(); ++i) {
    const TileP& entry = tilePs[i];
    if (entry.type != p.type || entry.paths.size() != p.paths.size()) continue;
    // With equal counts, finding each wanted opening in the entry means the sets are the same,
    // provided p lists no opening twice.
    bool all = std::all_of(p.paths.begin(), p.paths.end(), [&](TilePath o) {
      return std::find(entry.paths.begin(), entry.paths.end(), o) != entry.paths.end();
    });
    if (all) return static_cast<int>(i);
  }
  return -1;
}

// Same set comparison as FindTile, on direction vectors. Each catalog hint has one or two
// directions, so an empty set gives -1.
int MonoUtils::FindHint(const std::vector<tp::Vec3>& paths) const {
  for (size_t i = 0; i < hintPaths.size(); ++i) {
    const auto& entry = hintPaths[i].array;
    if (entry.size() != paths.size()) continue;
    bool all = std::all_of(paths.begin(), paths.end(), [&](tp::Vec3 v) {
      return std::find(entry.begin(), entry.end(), v) != entry.end();
    });
    if (all) return static_cast<int>(i);
  }
  return -1;
}

// The ball and star templates reach the catalog's pictures through this instance.
void MonoUtils::OnEnable() { instance.Publish(this); }

void MonoUtils::OnDestroy() { instance.Withdraw(this); }

}  // namespace puzzle
