// Piece templates: the object trees the boards make their tiles, hint cells, ball and stars from.
#include "puzzle/piece_templates.h"

#include "platform/ui/image.h"
#include "puzzle/mono_utils.h"
#include "puzzle/playback_image_sequence.h"
#include "puzzle/tile.h"
#include "puzzle/tile_hint.h"

namespace puzzle::pieces {

namespace {

tp::SpritePtr CatalogSprite(const char* name) {
  MonoUtils* catalog = MonoUtils::instance.get();
  return catalog ? catalog->BoardSprite(name) : nullptr;
}

// A picture at its own size that lets touches through.
tp::Image* AddPicture(tp::GameObject& o, tp::SpritePtr sprite) {
  auto* image = o.AddComponent<tp::Image>();
  image->SetRaycastTarget(false);
  image->SetSprite(std::move(sprite));
  if (image->sprite()) image->SetNativeSize();
  return image;
}

}  // namespace

std::unique_ptr<tp::GameObject> MakeTile() {
  auto o = std::make_unique<tp::GameObject>("Tile");
  auto* image = o->AddComponent<tp::Image>();
  auto* tile = o->AddComponent<Tile>();
  tile->image = image;
  return o;
}

std::unique_ptr<tp::GameObject> MakeTileHint() {
  auto o = std::make_unique<tp::GameObject>("TileHint");
  auto* image = o->AddComponent<tp::Image>();
  image->SetRaycastTarget(false);
  auto* hint = o->AddComponent<TileHint>();
  hint->image = image;
  return o;
}

std::unique_ptr<tp::GameObject> MakeBall() {
  auto o = std::make_unique<tp::GameObject>("Ball");
  AddPicture(*o, CatalogSprite("ball"));
  return o;
}

std::unique_ptr<tp::GameObject> MakeStar() {
  auto o = std::make_unique<tp::GameObject>("Star");
  auto* image = AddPicture(*o, CatalogSprite("star"));
  // On its tile the star is the board's small picture; the sparkle frames play once it flies.
  auto* frames = o->AddComponent<PlaybackImageSequence>();
  frames->folderName = "ui/star_anim_";
  frames->playOnStart = false;
  frames->image = image;
  return o;
}

void InstallStandardPieces(MonoUtils& catalog) {
  catalog.tilePrefab = MakeTile;
  catalog.tileHintPrefab = MakeTileHint;
  catalog.tileHintPrefab2 = MakeTileHint;
  catalog.ballPrefab = MakeBall;
  catalog.starPrefab = MakeStar;
  catalog.BuildStandardCatalog();
}

}  // namespace puzzle::pieces
