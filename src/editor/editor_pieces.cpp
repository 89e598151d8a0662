// Editor piece templates, drawn with the catalog's pictures of the current board size.
#include "editor/editor_pieces.h"

#include "platform/ui/image.h"
#include "puzzle/mono_utils.h"
#include "puzzle/tile_hint.h"

using puzzle::MonoUtils;
using puzzle::TileHint;

namespace editor::pieces {

namespace {

tp::SpritePtr BoardPicture(const char* name) {
  MonoUtils* catalog = MonoUtils::instance.get();
  return catalog ? catalog->BoardSprite(name) : nullptr;
}

}  // namespace

std::unique_ptr<tp::GameObject> MakeBackTile() {
  auto o = std::make_unique<tp::GameObject>("BackTile");
  auto* image = o->AddComponent<tp::Image>();
  image->SetSprite(BoardPicture("cell_editor"));
  if (!image->sprite()) image->SetColor(tp::Color::Hex(0x16344A));
  return o;
}

std::unique_ptr<tp::GameObject> MakeSelectionMark() {
  auto o = std::make_unique<tp::GameObject>("SelectedTile");
  auto* image = o->AddComponent<tp::Image>();
  image->SetRaycastTarget(false);
  image->SetSprite(BoardPicture("select"));
  if (!image->sprite()) image->SetColor(tp::Color::Hex(0xFFD25A, 0.35f));
  return o;
}

std::unique_ptr<tp::GameObject> MakeHandPlacedHint() {
  auto o = std::make_unique<tp::GameObject>("HandHint");
  // No route picture (the TileHint has no image to change): a mint node marks the cell, whatever its directions.
  o->AddComponent<TileHint>();
  tp::GameObject* node = o->CreateChild("Node");
  auto* image = node->AddComponent<tp::Image>();
  image->SetRaycastTarget(false);
  image->SetSprite(BoardPicture("ball"));
  image->SetColor(tp::Color::Hex(0x6EE7C8, 0.85f));
  if (image->sprite()) image->SetNativeSize();
  else node->SetSize({40, 40});
  return o;
}

}  // namespace editor::pieces
