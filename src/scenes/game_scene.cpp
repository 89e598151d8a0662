// The game screen's layout on the 720x1280 canvas, with the board's and the controller's fields set as the
// scene editor would. Object paths (Canvas/Game/UndoButton ...) are what the harness taps.
#include "scenes/game_scene.h"

#include "flow/buttons/button_open_dialog.h"
#include "flow/buttons/button_pause.h"
#include "flow/buttons/goto_scene.h"
#include "flow/game_config.h"
#include "flow/main_controller.h"
#include "flow/screens/drag_hand.h"
#include "platform/engine/camera.h"
#include "platform/ui/button.h"
#include "puzzle/board.h"
#include "puzzle/mono_utils.h"
#include "puzzle/piece_templates.h"
#include "scenes/board_layout.h"
#include "scenes/common_prefabs.h"
#include "scenes/daily_prefabs.h"
#include "scenes/dialog_prefabs.h"
#include "scenes/layout_kit.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_sound.h"
#include "support/scene_index.h"

using puzzle::Board;
using puzzle::MonoUtils;
using flow::ButtonOpenDialog;
using flow::ButtonPause;
using flow::ConfigController;
using flow::DialogShow;
using flow::DialogType;
using flow::DragHand;
using flow::GotoScene;
using flow::MainController;
namespace screens = support::screens;

namespace scenes {
namespace {

constexpr tp::Vec2 kCanvas{tp::Camera::kCanvasWidth, tp::Camera::kCanvasHeight};
constexpr float kTitleY = 578, kStarsY = 500, kCountersY = 392, kBarY = -490;
constexpr float kButtonSide = 112, kButtonStep = 136;
constexpr float kRubiesX = 234;  // its right edge in line with the BEST box's
constexpr int kSkipLevelCost = 5;  // rubies

// Three star slots: the recessed slot, with the header star (hidden until a star arrives) over it.
std::vector<tp::Handle<tp::GameObject>> BuildStarSlots(tp::GameObject* header) {
  std::vector<tp::Handle<tp::GameObject>> stars;
  tp::GameObject* row = layout::Node(header, "Stars", {320, 100}, {0, kStarsY - kTitleY});
  for (int i = 0; i < Board::kMaxStars; ++i) {
    const float x = 104.0f * static_cast<float>(i - 1);
    tp::Image* slot = layout::Picture(row, "Slot" + std::to_string(i), "ui/star_slot", {96, 96}, {x, 0});
    tp::Image* star = layout::Picture(slot->gameObject(), "Star", "ui/star_big", {96, 96});
    star->gameObject()->SetActive(false);
    stars.emplace_back(star->gameObject());
  }
  return stars;
}

// A small recessed box with a caption over its number; returns the number's label.
tp::Text* CounterBox(tp::GameObject* parent, const std::string& name, const std::string& caption, float x) {
  tp::Image* box = layout::Picture(parent, name, "ui/panel_box", {184, 96}, {x, 0}, true);
  layout::Label(box->gameObject(), "Caption", caption, 21, {170, 28}, {0, 22}, true, tp::Text::HAlign::Center,
                tp::theme::kTextMuted);
  return layout::Label(box->gameObject(), "Value", "-", 40, {170, 50}, {0, -14}, true);
}

layout::ButtonParts RoundButton(tp::GameObject* parent, const std::string& name, const std::string& icon, int slot) {
  auto parts = layout::MakeButton(parent, name, "ui/button_round", {kButtonSide, kButtonSide},
                                  {kButtonStep * static_cast<float>(slot - 2), kBarY}, "", icon);
  // The icons are drawn at 64 units and sit on the button's face, a little above its centre.
  if (parts.icon) {
    parts.icon->gameObject()->SetSize({64, 64});
    parts.icon->gameObject()->SetLocalPosition({0, 2, 0});
  }
  return parts;
}

void BuildGame(tp::GameObject& root) {
  tp::GameObject* canvas = menu::MakeCanvas(root);
  tp::GameObject* game = layout::Node(canvas, "Game", kCanvas);

  // The catalog and the controllers first: the board's pieces need the catalog when the level loads.
  tp::GameObject* controllers = layout::Node(game, "Controllers", {});
  puzzle::pieces::InstallStandardPieces(*controllers->AddComponent<MonoUtils>());
  auto* controller = controllers->AddComponent<MainController>();
  controllers->AddComponent<ConfigController>()->config.skipLevelCost = kSkipLevelCost;
  // Until the persistent game object carries the sound player, the game screen brings its own.
  AddSceneSound(controllers);

  // ---- header -----------------------------------------------------------------------------------------------
  tp::GameObject* header = layout::Node(game, "Header", {720, 240}, {0, kTitleY});
  tp::Text* worldName = layout::Label(header, "WorldName", "World", 40, {300, 60}, {-170, 0}, true,
                                      tp::Text::HAlign::Right);
  layout::Label(header, "Separator", "\xC2\xB7", 40, {40, 60}, {0, 0}, true);
  tp::Text* levelName = layout::Label(header, "LevelName", "Level", 40, {300, 60}, {170, 0}, true,
                                      tp::Text::HAlign::Left);
  auto headerStars = BuildStarSlots(header);
  // The balance at the right of the star slots (a skip costs rubies).
  header->AddChild(prefabs::MakeRubyCounter())->SetLocalPosition({kRubiesX, kStarsY - kTitleY, 0});

  tp::GameObject* counters = layout::Node(game, "Counters", {720, 100}, {0, kCountersY});
  tp::Text* moves = CounterBox(counters, "Moves", "MOVES", -212);
  tp::Text* target = CounterBox(counters, "Target", "TARGET", 0);
  tp::Text* best = CounterBox(counters, "Best", "BEST", 212);

  // ---- the board: the tray, and on it the board frame (origin at its lower-left corner) -------------------
  tp::GameObject* boardObject = MakeBoardFrame(MakeBoardTray(game));
  tp::GameObject* cells = boardObject->CreateChild("Cells");
  tp::GameObject* hints = boardObject->CreateChild("HintRegion");
  tp::GameObject* balls = boardObject->CreateChild("BallRegion");
  // The first level's hand, over the tiles once it shows (board frame).
  tp::GameObject* handNode = boardObject->CreateChild("DragHand");
  handNode->AddComponent<DragHand>()->hand = layout::Picture(handNode, "Hand", "ui/icon_hand", {88, 88});

  // ---- bottom bar ---------------------------------------------------------------------------------------------
  auto undo = RoundButton(game, "UndoButton", "ui/icon_undo", 0);
  auto redo = RoundButton(game, "RedoButton", "ui/icon_redo", 1);
  auto hint = RoundButton(game, "HintButton", "ui/icon_bulb", 2);
  auto skip = RoundButton(game, "SkipButton", "ui/icon_skip", 3);
  auto pause = RoundButton(game, "PauseButton", "ui/icon_pause", 4);
  tp::Text* hintCount = layout::Label(hint.object, "HintCount", "", 26, {56, 34}, {36, 38}, true,
                                      tp::Text::HAlign::Center, tp::theme::kGold);

  // Stars fly over everything on their way to the header.
  tp::GameObject* flying = layout::Node(canvas, "StarFlyingRegion", kCanvas);
  // The dialogs over the game, and the toast over the dialogs.
  prefabs::AddDialogs(canvas);
  canvas->AddChild(prefabs::MakeToast());

  auto* board = boardObject->AddComponent<Board>();
  board->cellRegion = cells;
  board->hintRegion = hints;
  board->ballRegion = balls;
  board->starFlyingRegion = flying;
  board->headerStarTransforms = headerStars;
  board->currentMoveText = moves;
  board->targetMoveText = target;
  board->bestMoveText = best;
  board->worldNameText = worldName;
  board->levelNameText = levelName;
  board->undoButton = undo.button;
  board->redoButton = redo.button;
  board->Text_Hint = hintCount;

  tp::Handle<Board> boardRef(board);
  undo.button->onClick.AddListener([boardRef] {
    if (Board* b = boardRef.get()) b->UndoMove();
  });
  redo.button->onClick.AddListener([boardRef] {
    if (Board* b = boardRef.get()) b->RedoMove();
  });
  hint.button->onClick.AddListener([boardRef] {
    if (Board* b = boardRef.get()) b->ShowHint();
  });
  // Skipping offers the skip dialog; pausing opens the pause dialog; both replace a dialog already open.
  auto* skipButton = skip.object->AddComponent<ButtonOpenDialog>();
  skipButton->dialogType = DialogType::SkipLevel;
  skipButton->dialogShow = DialogShow::REPLACE_CURRENT;
  pause.object->AddComponent<ButtonPause>();

  // The back key leaves for the level grid while no dialog is open.
  auto* back = layout::Node(game, "BackKey", {})->AddComponent<GotoScene>();
  back->sceneIndex = screens::kLevelGrid;
  back->useScreenFader = true;
  back->useKeyCode = true;
  back->keyCode = tp::Key::Back;

  // The skip button has its own place in the bar here, so it is not lined up under the hint button.
  controller->hintTr = hint.object;

  prefabs::AddChosenLevelPlay(game, canvas, skip.object, back->gameObject());
}

}  // namespace

void RegisterGameScene(tp::SceneManager& scenes) { scenes.Register(screens::kGame, "Game", BuildGame); }

}  // namespace scenes
