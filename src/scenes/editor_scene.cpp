// The level editor's layout on the 720x1280 canvas, with the fields of the editor board and the controls set
// as the scene editor would. Paths (Canvas/Editor/Controls/WorldInput, Canvas/TilePalette/Card/Grid/Entry_3 ...)
// are what the harness taps.
#include "scenes/editor_scene.h"

#include <functional>
#include <string>

#include "editor/board_editor.h"
#include "editor/editor_exit.h"
#include "editor/editor_message_line.h"
#include "editor/editor_pieces.h"
#include "editor/grid_tile.h"
#include "editor/level_code_card.h"
#include "editor/level_editor_controller.h"
#include "editor/palette.h"
#include "editor/text_fit.h"
#include "flow/sound.h"
#include "platform/engine/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/resources.h"
#include "puzzle/mono_utils.h"
#include "puzzle/piece_templates.h"
#include "puzzle/rules/level.h"
#include "scenes/board_layout.h"
#include "scenes/layout_kit.h"
#include "scenes/menu_parts.h"
#include "scenes/scene_sound.h"
#include "support/scene_index.h"

using rules::LevelMode;
using rules::TileP;
using rules::TileType;
using rules::ToString;
using puzzle::MonoUtils;
using flow::Sound;
using editor::BoardEditor;
using editor::EditorExit;
using editor::EditorMessageLine;
using editor::GridTile;
using editor::LevelCodeCard;
using editor::LevelEditorController;
using editor::PaletteEntry;
namespace palette = editor::palette;
namespace screens = support::screens;
namespace text_fit = editor::text_fit;

namespace scenes {
namespace {

// Positions here are offsets from the parent's centre with y growing upwards, so the canvas spans
// -360 to 360 across and -640 to 640 up.
constexpr tp::Vec2 kCanvas{tp::Camera::kCanvasWidth, tp::Camera::kCanvasHeight};
// These rows are packed tightly. The 204-high controls card centred at 462 covers 360 to 564, and
// the 34-high status lines at 341 reach up to 358, so raising the status or enlarging the card
// makes them touch.
constexpr float kTitleY = 598, kControlsY = 462, kStatusY = 341;
// Heights count here too: button row B ends at -540, the 64-high message panel covers -542 to
// -606, and the 30-high key help covers -609 to -639, one unit above the canvas edge. Moving one
// of them means moving its neighbours.
constexpr float kRowAY = -414, kRowBY = -502, kMessageY = -574, kKeysY = -624;
constexpr tp::Vec2 kMessagePanel{700, 64};
constexpr float kFieldHeight = 64;
// A step of 228 leaves 12 units between buttons 216 wide. Three of them centred at -228, 0 and 228
// span -336 to 336, inside the 720 canvas.
constexpr float kButtonWidth = 216, kButtonHeight = 76, kButtonStep = 228;
// Palette pictures come from the 7-cell set: at 92 units they are drawn at their own size.
constexpr int kPaletteBoardSize = 7;
// Cells of 92 on a step of 100 leave 8 units between neighbours. PaletteSpot and KeyBadge both
// derive their offsets from the step, so a change here moves entries and key captions together.
constexpr float kPaletteCell = 92, kPaletteStep = 100;

const tp::Color kMint = tp::Color::Hex(0x6EE7C8);

// Looks the sound object up at the time of the press, so a scene without one stays silent and the
// button still works.
void PlayClick() {
  if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

// A button that clicks and then runs `action`.
layout::ButtonParts Button(tp::GameObject* parent, const std::string& name, const std::string& sprite, tp::Vec2 size,
                           tp::Vec2 position, const std::string& caption, std::function<void()> action,
                           float captionSize = 28) {
  // The empty string passed after the caption is a separate argument of MakeButton. The returned
  // parts matter to callers: they keep the object to hide a button or hang an icon on it, and the
  // caption to let a component rewrite its text.
  auto parts = layout::MakeButton(parent, name, sprite, size, position, caption, "", captionSize);
  // The action is moved into the listener, which then owns it for as long as the listener exists.
  // The click is played first, so it is requested even when the action closes the screen that
  // holds the button.
  parts.button->onClick.AddListener([action = std::move(action)] {
    PlayClick();
    action();
  });
  return parts;
}

// A number field with its caption to the left (a child, so hiding the field hides its caption). It takes any
// text: the controls judge it whole and say what they refuse, where a digit filter would drop characters
// silently.
tp::InputField* NumberField(tp::GameObject* parent, const std::string& name, const std::string& caption,
                            float captionWidth, tp::Vec2 position, float width) {
  // The picture itself carries the InputField and takes the presses; the text and caption are
  // children of it, placed relative to its centre.
  tp::Image* face = layout::Picture(parent, name, "ui/input_field", {width, kFieldHeight}, position, true);
  face->SetRaycastTarget(true);
  tp::GameObject* o = face->gameObject();
  auto* field = o->AddComponent<tp::InputField>();
  field->SetCharacterLimit(LevelEditorController::kFieldCharacters);
  field->SetTextComponent(layout::Label(o, "Text", "", 30, {width - 24, 48}, {0, 0}, true));
  // The offset puts the caption's right edge 10 units left of the field. For a field 130 wide with
  // an 80 wide caption the centre is -(130 + 80) / 2 - 10 = -115, so the caption ends at -75 and
  // the field begins at -65.
  layout::Label(o, "Caption", caption, 24, {captionWidth, 40}, {-(width + captionWidth) / 2 - 10, 0}, false,
                tp::Text::HAlign::Right, tp::theme::kTextMuted);
  return field;
}

// Built like NumberField, with the current choice shown in a label inside the picture and the
// fixed word "Mode" as a child to its left, so both follow the dropdown when it moves or hides.
tp::Dropdown* ModeDropdown(tp::GameObject* parent, tp::Vec2 position, float width) {
  tp::Image* face = layout::Picture(parent, "ModeDropdown", "ui/dropdown", {width, kFieldHeight}, position, true);
  face->SetRaycastTarget(true);
  tp::GameObject* o = face->gameObject();
  auto* dropdown = o->AddComponent<tp::Dropdown>();
  // The caption keeps clear of the chevron inside the picture's right border.
  const float captionWidth = width - 24 - 60;
  // With a width of 200 the caption is 116 wide and centred at -100 + 14 + 58 = -28. It therefore
  // spans -86 to 30 and leaves 70 units on the right for the chevron.
  dropdown->SetCaptionText(layout::Label(o, "Caption", "", 26, {captionWidth, 48}, {-width / 2 + 14 + captionWidth / 2, 0},
                                         true, tp::Text::HAlign::Left));
  tp::Dropdown::Style style;
  style.panelSprite = tp::Resources::LoadSprite("ui/panel_card");
  style.itemHeight = 60;
  style.fontSize = 28;
  dropdown->SetStyle(style);
  // The order fixes the option indexes: Classic is 0 and Star is 1. Code that reads or sets the
  // dropdown by index depends on it.
  dropdown->SetOptions({std::string(ToString(LevelMode::Classic)), std::string(ToString(LevelMode::Star))});
  layout::Label(o, "ModeCaption", "Mode", 24, {70, 40}, {-(width + 70) / 2 - 10, 0}, false, tp::Text::HAlign::Right,
                tp::theme::kTextMuted);
  return dropdown;
}

// ---- the controls card -------------------------------------------------------------------------------------------

LevelEditorController* BuildControls(tp::GameObject* editor) {
  // Creates the card, puts the controller on it and fills in the controller's fields. The
  // controller is returned because the board editor later shares its target field.
  tp::Image* card = layout::Picture(editor, "Controls", "ui/panel_card", {700, 204}, {0, kControlsY}, true);
  tp::GameObject* controls = card->gameObject();
  auto* controller = controls->AddComponent<LevelEditorController>();

  // The rows lie 92 apart, so fields 64 high cover 14 to 78 and -78 to -14. That keeps them 28
  // apart and inside the card's half height of 102.
  const float row1 = 46, row2 = -46;
  controller->worldInput = NumberField(controls, "WorldInput", "World", 80, {-180, row1}, 130);
  controller->levelInput = NumberField(controls, "LevelInput", "Level", 80, {60, row1}, 130);
  controller->boardsizeInput = NumberField(controls, "BoardSizeInput", "Size", 60, {270, row1}, 100);
  controller->modeDropdown = ModeDropdown(controls, {-145, row2}, 200);
  controller->targetMoveInput = NumberField(controls, "TargetMoveInput", "Target", 80, {120, row2}, 100);

  // The listeners capture this handle instead of the raw pointer and test it on each call, so a
  // callback that finds no controller does nothing.
  tp::Handle<LevelEditorController> ref(controller);
  auto load = Button(controls, "LoadButton", "ui/button_primary", {140, kFieldHeight + 4}, {255, row2}, "add", [ref] {
    if (LevelEditorController* c = ref.get()) c->OnLoadClick();
  });
  // The button starts as "add"; the controller gets the label so that it can change the word
  // without knowing the button.
  controller->loadLevelText = load.caption;

  // The new text is ignored and the controller's method takes no argument, so one handler serves
  // four fields. The controller can't tell from the call which field changed and has to look at
  // the fields themselves.
  auto changed = [ref](const std::string&) {
    if (LevelEditorController* c = ref.get()) c->OnInputValueChanged();
  };
  // The .get() calls turn the fields into plain pointers of one type, which the braced list needs
  // for its element type to be deduced.
  for (auto* field : {controller->worldInput.get(), controller->levelInput.get(), controller->boardsizeInput.get(),
                      controller->targetMoveInput.get()})
    field->onValueChanged.AddListener(changed);
  // The chosen index is dropped in the same way. This listener is added after ModeDropdown has set
  // the options, so filling the list can't reach the controller through it.
  controller->modeDropdown->onValueChanged.AddListener([ref](int) {
    if (LevelEditorController* c = ref.get()) c->OnModeValueChanged();
  });
  return controller;
}

// ---- the palette ---------------------------------------------------------------------------------------------------

// Where an entry sits: Normal, Fixed, Start and Goal pieces in rows of their own; the block and the delete entry
// apart at the right end of the Start and Goal rows.
tp::Vec2 PaletteSpot(const TileP* tile, int& normal, int& fixed, int& start, int& goal) {
  // A null tile keeps these starting values and lands in the bottom right corner. The four
  // counters belong to the caller and must start at 0 for each palette, because every call may
  // advance one of them.
  int row = 3, column = 5;  // the delete entry
  if (tile) {
    switch (tile->type) {
      // Columns are handed out in the order of the calls and never wrap. The grid is six columns
      // wide, so a seventh Normal piece would get column 6 and sit at x = 350, outside the grid's
      // edge at 300.
      case TileType::Normal: row = 0, column = normal++; break;
      case TileType::Fixed:
        // A Fixed piece without paths is the block. It takes the last column of the Start row and
        // leaves the fixed counter alone, so the other Fixed pieces stay without a gap.
        if (tile->paths.empty()) row = 2, column = 5;
        else row = 1, column = fixed++;
        break;
      // Start and Goal pieces have columns 0 to 3 to themselves: column 4 holds the key captions
      // and column 5 the block and delete entries.
      case TileType::Start: row = 2, column = start++; break;
      case TileType::Goal: row = 3, column = goal++; break;
      case TileType::None: break;
    }
  }
  // Turns row and column into a centre within the 600 by 400 grid. Row 0, column 0 gives (-250,
  // 150), the block at row 2, column 5 gives (250, -50) and the delete entry at row 3, column 5
  // gives (250, -150).
  return {-2.5f * kPaletteStep + kPaletteStep * static_cast<float>(column), 1.5f * kPaletteStep - kPaletteStep * static_cast<float>(row)};
}

// The key that chooses an entry, written in the free column to its left.
void KeyBadge(tp::GameObject* entry, const std::string& key) {
  // The label is 88 wide and centred 94 to the left, so its right edge is at -50, 4 units clear of
  // the entry's own edge at -46. It fills the neighbouring cell, which must therefore stay empty.
  layout::Label(entry, "Key", key, 22, {kPaletteStep - 12, 40}, {-kPaletteStep + 6, 0}, true, tp::Text::HAlign::Right,
                tp::theme::kGold);
}

// Needs a catalogue that already holds its pieces, since the entries are created here once from
// its lists. Clicking an entry reports its place in the palette to the board editor, which also
// receives the grid holding the entries.
tp::GameObject* BuildPalette(tp::GameObject* canvas, BoardEditor* board, const MonoUtils& catalog) {
  tp::GameObject* screen = layout::Node(canvas, "TilePalette", kCanvas);
  tp::Handle<BoardEditor> ref(board);
  auto close = [ref] {
    if (BoardEditor* b = ref.get()) b->CloseListTileScreen();
  };
  tp::Image* dimmer = layout::Solid(screen, "Dimmer", tp::Color::Hex(0x05101A, 0.72f), kCanvas);
  auto* dimmerButton = dimmer->gameObject()->AddComponent<tp::Button>();
  // A scale of 1 keeps the full-screen picture from shrinking under a press and baring the canvas
  // edges.
  dimmerButton->SetPressScale(1);
  // Connected directly and not through Button, so closing by a press beside the card makes no
  // click, while the close button does.
  dimmerButton->onClick.AddListener(close);

  tp::Image* card = layout::Picture(screen, "Card", "ui/panel_card", {660, 620}, {0, kTrayY}, true);
  card->SetRaycastTarget(true);  // presses on the card do not close it
  tp::GameObject* c = card->gameObject();
  layout::Picture(c, "TitleBand", "ui/panel_title", {660, 100}, {0, 260}, true);
  layout::Label(c, "Title", "Tiles", 36, {400, 60}, {0, 262}, true);
  auto closeButton = Button(c, "CloseButton", "ui/button_round", {64, 64}, {266, 262}, "", close);
  layout::Picture(closeButton.object, "Icon", "ui/icon_close", {36, 36}, {0, 2});

  tp::GameObject* grid = layout::Node(c, "Grid", {6 * kPaletteStep, 4 * kPaletteStep}, {0, -28});
  board->gridTiles = grid;
  const std::string folder = "board" + std::to_string(kPaletteBoardSize) + "/";
  // The order maps a palette position to a catalogue index, with a negative index for the delete
  // entry. Position and index differ, so the two must not be swapped in the loop below.
  const std::vector<int> order = palette::Order(catalog.tilePs);
  int normal = 0, fixed = 0, start = 0, goal = 0;
  for (int i = 0; i < static_cast<int>(order.size()); ++i) {
    const int k = order[static_cast<size_t>(i)];
    // The negative index is caught here, before it is cast to an unsigned size; cast first, -1
    // would become a huge subscript.
    const TileP* tile = k >= 0 ? &catalog.tilePs[static_cast<size_t>(k)] : nullptr;
    const tp::Vec2 spot = PaletteSpot(tile, normal, fixed, start, goal);
    // Sprite names are read with the same index as the tiles, so the two catalogue lists have to
    // stay parallel and equally long.
    const std::string picture =
        tile ? folder + catalog.tileSpriteNames[static_cast<size_t>(k)] : folder + "cell_empty";
    tp::Image* face = layout::Picture(grid, "Entry_" + std::to_string(i), picture, {kPaletteCell, kPaletteCell}, spot);
    face->SetRaycastTarget(true);
    tp::GameObject* entry = face->gameObject();
    // The entry stores its catalogue index, while the listener below passes the palette position
    // i. The object's name also uses i, so Entry_3 is the fourth entry whatever piece it shows.
    entry->AddComponent<PaletteEntry>()->catalogIndex = k;
    auto* button = entry->AddComponent<tp::Button>();
    button->onClick.AddListener([ref, i] {
      PlayClick();
      if (BoardEditor* b = ref.get()) b->OnTileSelected(i);
    });
    if (!tile) layout::Picture(entry, "Icon", "ui/icon_close", {44, 44});
    if (i == palette::kDeleteEntry) KeyBadge(entry, "D");
    if (i == palette::kBlockEntry) KeyBadge(entry, "Space");
  }
  layout::Label(c, "Note", "Right click on the board opens this palette", 20, {600, 30}, {0, -272}, false,
                tp::Text::HAlign::Center, tp::theme::kTextMuted);
  screen->SetActive(false);
  return screen;
}

// ---- the hint panel ------------------------------------------------------------------------------------------------

tp::GameObject* BuildHintPanel(tp::GameObject* editor, BoardEditor* board) {
  // Centred midway between the button rows at (-414 - 502) / 2 = -458. With a height of 196 it
  // spans -556 to -360 and so covers both rows, which reach from -540 to -376.
  tp::Image* card = layout::Picture(editor, "HintPanel", "ui/panel_card", {700, 196}, {(0), (kRowAY + kRowBY) / 2},
                                    true);
  card->SetRaycastTarget(true);  // covers the buttons under it
  tp::GameObject* c = card->gameObject();
  layout::Label(c, "Title", "Hint cells", 28, {640, 40}, {0, 60}, true);
  layout::Label(c, "Help", "Cells placed by hand join the end of the route.", 20, {640, 30}, {0, 26}, false,
                tp::Text::HAlign::Center, tp::theme::kTextMuted);
  tp::Handle<BoardEditor> ref(board);
  // Takes a member function and returns a listener that calls it through the handle. The inner
  // lambda copies both handle and member pointer, so it remains usable after this function has
  // returned.
  auto act = [ref](void (BoardEditor::*op)()) {
    return [ref, op] {
      if (BoardEditor* b = ref.get()) (b->*op)();
    };
  };
  Button(c, "AddHintButton", "ui/button_secondary", {200, 70}, {-215, -38}, "add cell  H", act(&BoardEditor::AddHint),
         26);
  Button(c, "RemoveHintButton", "ui/button_secondary", {200, 70}, {0, -38}, "remove  R",
         act(&BoardEditor::RemoveHint), 26);
  Button(c, "CloseButton", "ui/button_secondary", {200, 70}, {215, -38}, "close",
         act(&BoardEditor::CloseListHintScreen), 26);
  c->SetActive(false);
  return c;
}

// ---- the unsaved-edits card ----------------------------------------------------------------------------------------

tp::GameObject* BuildLeaveCard(tp::GameObject* canvas, EditorExit* exit) {
  tp::GameObject* screen = layout::Node(canvas, "LeaveCard", kCanvas);
  tp::Handle<EditorExit> ref(exit);
  auto act = [ref](void (EditorExit::*op)()) {
    return [ref, op] {
      if (EditorExit* e = ref.get()) (e->*op)();
    };
  };
  // Unlike the dimmers of the palette and the code card, this one has no button: a press beside
  // the card is swallowed, and the question is answered with stay or leave.
  tp::Image* dimmer = layout::Solid(screen, "Dimmer", tp::Color::Hex(0x05101A, 0.72f), kCanvas);
  dimmer->SetRaycastTarget(true);  // the editor under it takes no presses while it asks
  tp::Image* card = layout::Picture(screen, "Card", "ui/panel_card", {600, 340}, {0, 0}, true);
  card->SetRaycastTarget(true);
  tp::GameObject* c = card->gameObject();
  layout::Picture(c, "TitleBand", "ui/panel_title", {600, 100}, {0, 120}, true);
  layout::Label(c, "Title", "Unsaved edits", 36, {520, 60}, {0, 122}, true);
  layout::Label(c, "Text", "This level has edits that are not saved. Leave the editor anyway?", 28, {520, 100},
                {0, 10}, false, tp::Text::HAlign::Center);
  Button(c, "StayButton", "ui/button_secondary", {220, 76}, {-125, -110}, "stay", act(&EditorExit::Stay), 30);
  Button(c, "LeaveButton", "ui/button_primary", {220, 76}, {125, -110}, "leave", act(&EditorExit::Leave), 30);
  screen->SetActive(false);
  return screen;
}

// ---- the level code card -------------------------------------------------------------------------------------------

void BuildCodeCard(tp::GameObject* canvas, tp::GameObject* controllers) {
  tp::GameObject* screen = layout::Node(canvas, "CodeCard", kCanvas);
  // The component lives on the controllers object and not on the screen, so switching the card off
  // doesn't switch off the component that has to open it again.
  auto* codeCard = controllers->AddComponent<LevelCodeCard>();
  tp::Handle<LevelCodeCard> ref(codeCard);
  auto act = [ref](void (LevelCodeCard::*op)()) {
    return [ref, op] {
      if (LevelCodeCard* c = ref.get()) (c->*op)();
    };
  };
  tp::Image* dimmer = layout::Solid(screen, "Dimmer", tp::Color::Hex(0x05101A, 0.72f), kCanvas);
  auto* dimmerButton = dimmer->gameObject()->AddComponent<tp::Button>();
  dimmerButton->SetPressScale(1);
  dimmerButton->onClick.AddListener(act(&LevelCodeCard::Close));
  tp::Image* card = layout::Picture(screen, "Card", "ui/panel_card", {640, 440}, {0, 60}, true);
  card->SetRaycastTarget(true);
  tp::GameObject* c = card->gameObject();
  layout::Picture(c, "TitleBand", "ui/panel_title", {640, 100}, {0, 170}, true);
  layout::Label(c, "Title", "Level code", 36, {520, 60}, {0, 172}, true);
  tp::Image* well = layout::Picture(c, "Well", "ui/input_field", {580, 124}, {0, 44}, true);
  // The code and the note below it start empty and wrap within their boxes. The code's box is 548
  // by 110 inside a well of 580 by 124, which leaves a margin of 16 at the sides and 7 above and
  // below.
  codeCard->codeText = layout::Label(well->gameObject(), "Code", "", 26, {548, 110}, {0, 0}, true);
  codeCard->codeText->SetWrap(true);
  codeCard->noteText = layout::Label(c, "Note", "", 22, {580, 70}, {0, -62}, false, tp::Text::HAlign::Center,
                                     tp::theme::kTextMuted);
  codeCard->noteText->SetWrap(true);
  Button(c, "CloseButton", "ui/button_secondary", {220, 76}, {-125, -160}, "close", act(&LevelCodeCard::Close), 30);
  Button(c, "CopyButton", "ui/button_primary", {220, 76}, {125, -160}, "copy", act(&LevelCodeCard::Copy), 30);
  codeCard->card = screen;
  screen->SetActive(false);
}

// ---- the whole scene -----------------------------------------------------------------------------------------------

void BuildEditor(tp::GameObject& root) {
  // Children are drawn in the order they are added, so the sequence of calls in this function is
  // also the layering: backdrop, editor, then the cards that cover it.
  tp::GameObject* canvas = menu::MakeCanvas(root);
  // The faint tile motif of the title, repeated over the whole screen.
  tp::GameObject* backdrop = layout::Node(canvas, "Backdrop", kCanvas);
  tp::Image* motif = layout::Picture(backdrop, "Motif", "ui/title_motif", {640, 640});
  motif->SetColor({1, 1, 1, 0.5f});
  // The motif is only the pattern handed to GridTile below, so it is kept inactive and doesn't
  // show as an extra picture.
  motif->gameObject()->SetActive(false);
  auto* grid = backdrop->AddComponent<GridTile>();
  grid->tile = motif->gameObject();
  grid->numTop = 1;
  grid->numRight = 1;
  grid->parentTransform = backdrop;

  tp::GameObject* editor = layout::Node(canvas, "Editor", kCanvas);
  tp::GameObject* controllers = layout::Node(editor, "Controllers", {});
  auto* catalog = controllers->AddComponent<MonoUtils>();
  // Has to run before BuildPalette, which reads the pieces and their sprite names from this
  // catalogue. The hint template is set after it, so the installer can't overwrite the editor's
  // own choice.
  puzzle::pieces::InstallStandardPieces(*catalog);
  catalog->tileHintPrefab2 = editor::pieces::MakeHandPlacedHint;
  AddSceneSound(controllers);

  layout::Label(editor, "Title", "Level Editor", 40, {600, 56}, {0, kTitleY}, true);
  // Created early because the close button needs it, but its confirmCard is filled in at the end
  // of this function, when the card can be placed above everything else.
  auto* exit = controllers->AddComponent<EditorExit>();
  tp::Handle<EditorExit> exitRef(exit);
  auto closeButton = Button(editor, "CloseButton", "ui/button_round", {72, 72}, {314, kTitleY}, "", [exitRef] {
    if (EditorExit* e = exitRef.get()) e->RequestLeave();
  });
  layout::Picture(closeButton.object, "Icon", "ui/icon_close", {40, 40}, {0, 2});
  // The code card doesn't exist yet at this point, so the button looks up the instance when
  // pressed. If there is none, the press only clicks.
  Button(editor, "CodeButton", "ui/button_secondary", {112, 64}, {-296, kTitleY}, "code", [] {
    if (LevelCodeCard* c = LevelCodeCard::instance.get()) c->Open();
  }, 26);
  LevelEditorController* controller = BuildControls(editor);
  // One line each above the board: the board editor shrinks their font for long texts.
  tp::Text* editing = layout::Label(editor, "Editing", "", 22, {300, 34}, {-195, kStatusY}, true,
                                    tp::Text::HAlign::Left, tp::theme::kTextMuted);
  // The two status boxes meet at x = -45: the left one spans -345 to -45 and this one -45 to 345.
  // Aligning them outwards keeps short texts apart.
  tp::Text* solve = layout::Label(editor, "Solve", "", 22, {390, 34}, {150, kStatusY}, true, tp::Text::HAlign::Right,
                                  kMint);
  editing->SetWrap(false);
  solve->SetWrap(false);

  // ---- the board: the tray, and on it the board frame (origin at its lower-left corner) ----------------------
  tp::Image* tray = MakeBoardTray(editor);
  // Added to the tray before the board frame, so the board is drawn over the note.
  tp::Text* note = layout::Label(tray->gameObject(), "EmptyNote",
                                 "Type a world and a level above, then press add or load.", 30, {520, 120}, {0, 0},
                                 false, tp::Text::HAlign::Center, tp::theme::kTextMuted);
  tp::GameObject* boardObject = MakeBoardFrame(tray);
  // An invisible face, so a press anywhere on the board reaches it.
  boardObject->AddComponent<tp::Image>()->SetColor({0, 0, 0, 0});
  // These three are filled while editing, and their order sets the layers: backs at the bottom,
  // tiles over them, hints on top.
  tp::GameObject* backs = boardObject->CreateChild("Backs");
  tp::GameObject* tiles = boardObject->CreateChild("Tiles");
  tp::GameObject* hints = boardObject->CreateChild("HintRegion");
  auto* board = boardObject->AddComponent<BoardEditor>();
  tp::Handle<BoardEditor> ref(board);
  auto act = [ref](void (BoardEditor::*op)()) {
    return [ref, op] {
      if (BoardEditor* b = ref.get()) (b->*op)();
    };
  };

  // ---- the buttons under the board ----------------------------------------------------------------------------
  auto tileButton = Button(editor, "AddTileButton", "ui/button_secondary", {kButtonWidth, kButtonHeight},
                           {-kButtonStep, kRowAY}, "add tile", act(&BoardEditor::OpenListTileScreen));
  Button(editor, "GenerateHintButton", "ui/button_secondary", {kButtonWidth, kButtonHeight}, {0, kRowAY},
         "generate hint", act(&BoardEditor::GenerateHintPath), 25);
  auto starButton = Button(editor, "AddStarButton", "ui/button_secondary", {kButtonWidth, kButtonHeight},
                           {kButtonStep, kRowAY}, "add star", act(&BoardEditor::AddStar));
  Button(editor, "HintCellsButton", "ui/button_secondary", {kButtonWidth, kButtonHeight}, {-kButtonStep, kRowBY},
         "hint cells", act(&BoardEditor::OpenListHintScreen));
  // The caption is kept for the board editor, so the wording can follow the toggled state.
  auto showButton = Button(editor, "ShowHintButton", "ui/button_secondary", {kButtonWidth, kButtonHeight},
                           {0, kRowBY}, "show hint", act(&BoardEditor::ToggleHint));
  Button(editor, "SaveButton", "ui/button_primary", {kButtonWidth, kButtonHeight}, {kButtonStep, kRowBY}, "save",
         act(&BoardEditor::SaveLevel), 30);
  // Must come after the six buttons: being a later child, the panel is drawn over them and takes
  // their presses while it is open.
  tp::GameObject* hintPanel = BuildHintPanel(editor, board);

  // Long messages wrap inside the panel (and take a smaller font when they need to), clear of the key help.
  tp::Image* messagePanel = layout::Picture(editor, "MessagePanel", "ui/panel_card", kMessagePanel, {0, kMessageY}, true);
  messagePanel->SetColor({1, 1, 1, 0.55f});
  tp::Text* message = layout::Label(messagePanel->gameObject(), "MessageLine", "", 24,
                                    {kMessagePanel.x - 28, kMessagePanel.y - 4}, {0, 0}, true);
  message->SetAlignment(tp::Text::HAlign::Center, tp::Text::VAlign::Middle);
  // The line lives on an object that stays active; the panel it shows and hides is its own.
  auto* messageLine = controllers->AddComponent<EditorMessageLine>();
  messageLine->text = message;
  messageLine->panel = messagePanel->gameObject();
  // Called once text and panel are both set, so the scene starts with an empty message line and
  // not with a leftover state.
  messageLine->Show(tp::LogLevel::Info, "");
  // \xC2\xB7 is the UTF-8 middle dot. The space after it is needed: a hex escape takes in as many
  // hex digits as follow, so a D directly behind B7 would be read as part of it.
  tp::Text* keys = layout::Label(
      editor, "KeysHelp", "Space block \xC2\xB7 D delete \xC2\xB7 H / R hint cell \xC2\xB7 right click tiles \xC2\xB7 Esc back", 20,
      {700, 30}, {0, kKeysY}, false, tp::Text::HAlign::Center, tp::theme::kTextMuted);
  keys->SetWrap(false);
  text_fit::OneLine(*keys, 20, 16);

  board->backsRegion = backs;
  board->tilesRegion = tiles;
  board->hintRegion = hints;
  // The templates are functions that build a piece, assigned without being called; nothing is
  // created until the board editor uses them.
  board->backTilePrefab = editor::pieces::MakeBackTile;
  board->selectedTilePrefab = editor::pieces::MakeSelectionMark;
  board->tilePrefab = puzzle::pieces::MakeTile;
  board->rt = boardObject;
  board->addTileText = tileButton.caption;
  board->addStarText = starButton.caption;
  board->showHintText = showButton.caption;
  board->buttonAddStar = starButton.object;
  // The board editor and the controller share this one field, so both see the same target.
  board->targetMoveInput = controller->targetMoveInput;
  board->listHintsScreen = hintPanel;
  board->editingText = editing;
  board->solveText = solve;
  board->emptyBoardNote = note->gameObject();
  // Over everything else, so they come last.
  board->listTilesScreen = BuildPalette(canvas, board, *catalog);
  // Added after the palette and before the leave card, so the question about unsaved edits is
  // drawn above both of them.
  BuildCodeCard(canvas, controllers);
  exit->confirmCard = BuildLeaveCard(canvas, exit);
  // The button starts hidden, and the board editor holds it as buttonAddStar to bring it back. It
  // is hidden only after its caption and object have been handed over.
  starButton.object->SetActive(false);
}

}  // namespace

// Only stores the builder under the editor's scene index and name. BuildEditor is passed as a
// function, and the objects come into being when the scene manager calls it with a root.
void RegisterEditorScene(tp::SceneManager& scenes) { scenes.Register(screens::kEditor, "Editor", BuildEditor); }

}  // namespace scenes
