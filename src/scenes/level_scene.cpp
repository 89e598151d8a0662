// The level grid's layout, with the controller's and the buttons' fields set as the scene editor would. The
// squares are Canvas/Levels/Scroll/Viewport/Content/Level_0 .. Level_59; the back button is
// Canvas/Header/BackButton.
#include "scenes/level_scene.h"

#include <string>

#include "flow/prefs.h"
#include "flow/screens/level_button.h"
#include "flow/screens/select_level_controler.h"
#include "platform/ui/resources.h"
#include "platform/ui/scroll_rect.h"
#include "puzzle/rules/level.h"
#include "scenes/common_prefabs.h"
#include "scenes/menu_parts.h"
#include "support/scene_index.h"

using rules::Const;
using flow::LevelButton;
using flow::Music;
using flow::Prefs;
using flow::SelectLevelControler;
namespace screens = support::screens;

namespace scenes {
namespace {

constexpr int kColumns = 5;
constexpr float kSquare = 112, kColumnStep = 128, kRowStep = 136, kPadding = 28;
// The visible band of the grid in canvas units, y up: 444 - (-620) gives a height of 1064 centred
// on y = -88.
constexpr float kViewTop = 444, kViewBottom = -620;
constexpr float kStarStep = 27;  // the small stars are the 10x10 board's (24 units), drawn at their own size

// Three small stars in a row under the number; `tint` darkens the empty row behind the earned stars.
tp::GameObject* StarRow(tp::GameObject* square, const std::string& name, const std::string& starPrefix,
                        tp::Color tint) {
  tp::GameObject* row = layout::Node(square, name, {3 * kStarStep, 26}, {0, -30});
  for (int i = 0; i < 3; ++i) {
    // Names count from 1, and LevelSquare finds the stars by them. The offsets are -27, 0 and 27.
    tp::Image* star = layout::Picture(row, starPrefix + std::to_string(i + 1), "board10/star", {24, 24},
                                      {kStarStep * static_cast<float>(i - 1), 0});
    star->SetColor(tint);
  }
  return row;
}

void LevelSquare(tp::GameObject* content, int level, const tp::SpritePtr sprites[3]) {
  // Levels fill rows from the left, counted from zero: level 8 is row 1, column 3, so x = 128 and
  // y = -(28 + 56 + 136) = -220. The y runs down from the content's top edge, which is why the
  // content's pivot must be at its top.
  const int row = level / kColumns, column = level % kColumns;
  const float x = kColumnStep * static_cast<float>(column - kColumns / 2);
  const float y = -(kPadding + kSquare / 2 + kRowStep * static_cast<float>(row));
  tp::Image* face = layout::Picture(content, "Level_" + std::to_string(level), "ui/level_locked",
                                    {kSquare, kSquare}, {x, y});
  // Picture switches this off, but the square itself has to receive the tap.
  face->SetRaycastTarget(true);
  tp::GameObject* square = face->gameObject();
  auto* button = square->AddComponent<tp::Button>();
  auto* item = square->AddComponent<LevelButton>();
  item->background = face;
  item->button = button;
  // The order here must match the array filled in BuildLevels: passed, current, locked.
  item->passed = sprites[0];
  item->current = sprites[1];
  item->locked = sprites[2];
  // Players see numbers from 1 while the object name keeps the zero-based index, so Level_0 shows
  // "1".
  item->levelName = layout::Label(square, "Number", std::to_string(level + 1), 44, {100, 56}, {0, 12}, true,
                                  tp::Text::HAlign::Center, tp::theme::kTextDark);
  tp::Color shadow = tp::theme::kTextDark;
  shadow.a = 0.22f;
  // Made before the earned row, which has the same offsets and so covers these darker stars one
  // for one.
  item->starsBack = StarRow(square, "StarsBack", "Slot", shadow);
  tp::GameObject* stars = StarRow(square, "Stars", "Star", {1, 1, 1, 1});
  item->stars = stars;
  // These lookups depend on the "Star" prefix passed above plus StarRow's numbering; change them
  // together.
  item->star1 = stars->Find("Star1");
  item->star2 = stars->Find("Star2");
  item->star3 = stars->Find("Star3");
  item->lockIcon = layout::Picture(square, "Lock", "ui/icon_padlock", {48, 48})->gameObject();
}

void BuildLevels(tp::GameObject& root) {
  tp::GameObject* canvas = menu::MakeCanvas(root);
  // Mode and world are read once, while the scene is built, so they must be chosen before it
  // loads.
  const std::string mode = Prefs::currentMode();
  const int world = Prefs::currentWorld();
  auto header = menu::MakeHeader(canvas, "World " + std::to_string(world + 1),
                                 menu::ModeTitle(mode) + "  \xC2\xB7  " +
                                     std::to_string(Prefs::GetUnlockedLevel(mode, world)) + "/" +
                                     std::to_string(Const::NUMLEVEL));
  menu::AddBackJump(header.back.object, screens::kWorldList);

  tp::GameObject* levels = layout::Node(canvas, "Levels", menu::kCanvas);
  const float viewHeight = kViewTop - kViewBottom;
  // The scroll area catches drags that start between the squares.
  tp::Image* scroll = layout::Solid(levels, "Scroll", {0, 0, 0, 0}, {720, viewHeight},
                                    {0, (kViewTop + kViewBottom) / 2});
  // With the pivot moved to the top edge, half the height (532) puts that edge on the top of the
  // scroll area.
  tp::GameObject* viewport = layout::Node(scroll->gameObject(), "Viewport", {720, viewHeight}, {0, viewHeight / 2});
  viewport->SetPivot({0.5f, 1});
  // Rounds up so that a partly filled last row still counts: 60 levels give 64 / 5 = 12 rows, and
  // 61 would give 13.
  const int rows = (Const::NUMLEVEL + kColumns - 1) / kColumns;
  // One square, a step for each further row and padding at both ends: 12 rows take 56 + 112 + 11 *
  // 136 = 1664 units, 600 more than the view shows.
  const float contentHeight = 2 * kPadding + kSquare + kRowStep * static_cast<float>(rows - 1);
  tp::GameObject* content = layout::Node(viewport, "Content", {720, contentHeight});
  content->SetPivot({0.5f, 1});

  // Loaded once and shared by all the squares.
  const tp::SpritePtr sprites[3] = {tp::Resources::LoadSprite("ui/level_passed"),
                                    tp::Resources::LoadSprite("ui/level_current"),
                                    tp::Resources::LoadSprite("ui/level_locked")};
  for (int level = 0; level < Const::NUMLEVEL; ++level) LevelSquare(content, level, sprites);

  // The component sits on the clear rectangle, outside the viewport, and moves the content
  // vertically only, as the five columns already fit the width.
  auto* scrollRect = scroll->gameObject()->AddComponent<tp::ScrollRect>();
  scrollRect->SetViewport(viewport);
  scrollRect->SetContent(content);
  scrollRect->SetHorizontal(false);
  scrollRect->SetVertical(true);

  auto* controller = levels->AddComponent<SelectLevelControler>();
  menu::SetUpController(*controller, canvas, Music::Type::None);
  controller->affectedByAd = levels;
  controller->scrollContent = content;
  // Despite the field's name, this takes the viewport object and not the ScrollRect component made
  // above.
  controller->scrollRect = viewport;

  canvas->AddChild(prefabs::MakeToast());
}

}  // namespace

void RegisterLevelScene(tp::SceneManager& scenes) { scenes.Register(screens::kLevelGrid, "Levels", BuildLevels); }

}  // namespace scenes
