// The world list's layout, with the controller's and the items' fields set as the scene editor would. The
// cards are Canvas/Worlds/World_0 .. World_3; the back button is Canvas/Header/BackButton.
#include "scenes/world_scene.h"

#include <array>
#include <string>

#include "flow/prefs.h"
#include "flow/screens/world_controller.h"
#include "flow/screens/world_item.h"
#include "platform/ui/button.h"
#include "puzzle/rules/level.h"
#include "scenes/common_prefabs.h"
#include "scenes/menu_parts.h"
#include "support/scene_index.h"

using rules::Const;
using flow::Music;
using flow::Prefs;
using flow::WorldController;
using flow::WorldItem;
namespace screens = support::screens;

namespace scenes {
namespace {

// Card centres step down by 224 from y 300, giving 300, 76, -148 and -372, so cards 200 high keep
// a gap of 24 between them.
constexpr float kFirstCardY = 300, kCardStep = 224;
constexpr float kMiniCell = 66;  // the cell of a 10x10 board, so the tiles are drawn at their own size

// Each card's small board: a 2x2 route from a start to a goal, pictures named as in sprites/board10,
// top row first.
constexpr std::array<std::array<const char*, 4>, Const::NUMWORLD> kMiniBoards{{
    {"start_right", "normal_down_left", "goal_right", "normal_up_left"},
    {"start_down", "goal_down", "normal_up_right", "normal_up_left"},
    {"goal_right", "normal_down_left", "start_right", "normal_up_left"},
    {"start_right", "fixed_down_left", "goal_right", "normal_up_left"},
}};

// Draws the card's small picture board from one row of kMiniBoards. Each world needs a complete
// row there, because an entry left out would be a null pointer appended to a std::string.
void MiniBoard(tp::GameObject* parent, int world, tp::Vec2 position) {
  tp::Image* tray = layout::Picture(parent, "Board", "ui/board_tray", {156, 156}, position, true);
  // The index runs left to right, then down: 0 is the top left at (-33, 33) and 3 the bottom right
  // at (33, -33). The 64-wide tiles thus leave a gap of 2 and together span 130 of the tray's 156.
  for (int i = 0; i < 4; ++i) {
    const float x = (i % 2 == 0 ? -0.5f : 0.5f) * kMiniCell;
    const float y = (i < 2 ? 0.5f : -0.5f) * kMiniCell;
    layout::Picture(tray->gameObject(), "Tile" + std::to_string(i),
                    std::string("board10/") + kMiniBoards[static_cast<size_t>(world)][static_cast<size_t>(i)],
                    {64, 64}, {x, y});
  }
}

void WorldCard(tp::GameObject* list, int world) {
  const float y = kFirstCardY - kCardStep * static_cast<float>(world);
  tp::GameObject* card = layout::Node(list, "World_" + std::to_string(world), {640, 200}, {0, y});
  card->AddComponent<tp::Button>()->SetPressScale(0.97f);
  auto* item = card->AddComponent<WorldItem>();

  // The card's contents other than the padlock hang under this node, so its CanvasGroup can fade
  // them together while the padlock, a child of the card itself, is unaffected.
  tp::GameObject* face = layout::Node(card, "Face", {640, 200});
  item->face = face->AddComponent<tp::CanvasGroup>();
  tp::Image* back = layout::Picture(face, "Card", "ui/card_world", {640, 200}, {}, true);
  back->SetRaycastTarget(true);  // the card takes the tap for the item's button
  layout::Label(face, "Number", std::to_string(world + 1), 96, {80, 120}, {-266, 4}, true, tp::Text::HAlign::Center,
                tp::theme::kGold);
  MiniBoard(face, world, {-148, 2});
  layout::Label(face, "Name", "World " + std::to_string(world + 1), 40, {260, 56}, {84, 30}, true,
                tp::Text::HAlign::Left);
  // The label starts blank and the bar below starts at 0; both are handed to the item, which is
  // the way to fill them in later.
  item->progress = layout::Label(face, "Progress", "", 32, {160, 56}, {206, 30}, true, tp::Text::HAlign::Right);
  tp::Image* track = layout::Picture(face, "ProgressBar", "ui/progress_bg", {332, 24}, {120, -34}, true);
  // The fill has the track's own size, so its amount is directly the covered share of the track:
  // 0.5 would show 166 of the 332.
  tp::Image* fill = layout::Picture(track->gameObject(), "Fill", "ui/progress_fill", {332, 24});
  fill->SetType(tp::Image::Type::Filled);
  fill->SetFillMethod(tp::Image::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  item->progressBar = fill;

  // The padlock shares its place with the progress label: it covers x 226 to 282, within the
  // label's 126 to 286.
  tp::Image* lock = layout::Picture(card, "Locked", "ui/icon_padlock", {56, 56}, {254, 30});
  item->lockedImage = lock->gameObject();
}

void BuildWorlds(tp::GameObject& root) {
  tp::GameObject* canvas = menu::MakeCanvas(root);
  auto header = menu::MakeHeader(canvas, menu::ModeTitle(Prefs::currentMode()), "Choose a world");
  menu::AddBackJump(header.back.object, screens::kHome);

  tp::GameObject* list = layout::Node(canvas, "Worlds", menu::kCanvas);
  for (int w = 0; w < Const::NUMWORLD; ++w) WorldCard(list, w);

  auto* controller = canvas->AddComponent<WorldController>();
  menu::SetUpController(*controller, canvas, Music::Type::None);
  controller->rootCanvas = canvas;
  // One node plays both roles, so whatever moves or resizes it through either field moves all the
  // cards.
  controller->affectedByAd = list;
  controller->scrollContent = list;

  // Added last so that it draws over the header and the cards, as children draw in sibling order.
  canvas->AddChild(prefabs::MakeToast());
}

}  // namespace

void RegisterWorldScene(tp::SceneManager& scenes) { scenes.Register(screens::kWorldList, "Worlds", BuildWorlds); }

}  // namespace scenes
