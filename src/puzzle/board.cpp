// Board: loading and layout, moves and history, the path check and ball run, stars and hints.
#include "puzzle/board.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "flow/main_controller.h"
#include "flow/prefs.h"
#include "flow/sound.h"
#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "puzzle/mono_utils.h"
#include "puzzle/playback_image_sequence.h"

namespace {

bool Faces(TilePath a, TilePath b) { return IsOpposite(a, b); }

}  // namespace

// ---- hint stock -------------------------------------------------------------------------------------------------

int Board::HintCount() { return tp::PlayerPrefs::GetInt(kHintsKey, kDefaultHints); }

void Board::SetHintCount(int count) { tp::PlayerPrefs::SetInt(kHintsKey, count); }

// ---- counters ---------------------------------------------------------------------------------------------------

void Board::SetCurrentMove(int value) {
  currentMove_ = value;
  if (auto* t = currentMoveText.get()) t->SetText(std::to_string(value));
}

void Board::SetTargetMove(int value) {
  targetMove_ = value;
  if (auto* t = targetMoveText.get()) t->SetText(value == 0 ? "-" : std::to_string(value));
}

void Board::SetBestMove(int value) {
  bestMove_ = value;
  if (auto* t = bestMoveText.get()) t->SetText(value == -1 ? "-" : std::to_string(value));
}

// ---- life cycle -------------------------------------------------------------------------------------------------

void Board::OnEnable() {
  instance.Publish(this);
  UpdateHintText();
}

void Board::Start() {
  // The start step reads the level; when the controller has not loaded it yet, LoadLevel runs the step.
  startRequested_ = true;
  if (loaded()) RunStartStep();
}

void Board::OnDestroy() { instance.Withdraw(this); }

void Board::RunStartStep() {
  if (startStepDone_) return;
  startStepDone_ = true;
  SetCurrentMove(0);
  SetBestMove(Prefs::bestMove());
  SetTargetMove(level->targetMove);
  if (auto* t = worldNameText.get()) t->SetText("World " + std::to_string(Prefs::currentWorld() + 1));
  if (auto* t = levelNameText.get()) t->SetText("Level " + std::to_string(Prefs::currentLevel() + 1));
  UpdateUndoRedoButton();
}

bool Board::LevelComplete() { return MainController::instance && MainController::instance->isComplete; }

// ---- loading and layout -----------------------------------------------------------------------------------------

float Board::cellWidth() const {
  const tp::GameObject* frame = Frame();
  return frame && size > 0 ? frame->size().x / static_cast<float>(size) : 0;
}

void Board::LoadLevel(LevelPtr newLevel) {
  if (!newLevel) {
    tp::Log::Error("Board.LoadLevel: no level to load");
    return;
  }
  if (level) {
    tp::Log::Error("Board.LoadLevel: the board is loaded already; a new level needs a new game scene");
    return;
  }
  if (newLevel->size < 1) {
    tp::Log::Error("Board.LoadLevel: a level of size " + std::to_string(newLevel->size) + " has no cells");
    return;
  }
  MonoUtils* catalog = MonoUtils::instance.get();
  if (!catalog || !catalog->tilePrefab) {
    tp::Log::Error("Board.LoadLevel: the scene has no tile catalog");
    return;
  }

  level = std::move(newLevel);
  size = level->size;
  catalog->UseBoardSize(size);
  BuildCells();

  ForEachTileEntry(*level, [&](tp::Vec3 cell, TileP& entry) {
    tp::GameObject* object = tp::Instantiate(catalog->tilePrefab, gameObject());
    Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
    if (!tile) {
      tp::Log::Error("Board.LoadLevel: the tile template has no Tile");
      return;
    }
    tile->p = &entry;
    PlaceTile(*tile, cell);
    if (entry.type == TileType::Start) startTile = tile;
    if (entry.type == TileType::Goal) goalTile = tile;
    LimitStars(entry);
    LoadStar(tile);
  });

  BuildHints();
  HideHint();

  // Hints and the ball are drawn over the tiles.
  if (auto* region = hintRegion.get()) region->SetAsLastSibling();
  if (auto* region = ballRegion.get()) region->SetAsLastSibling();

  if (Tile* start = startTile.get(); start && catalog->ballPrefab && ballRegion) {
    tp::GameObject* ballObject = tp::Instantiate(catalog->ballPrefab, ballRegion.get());
    ballObject->SetName("Ball");
    ballObject->SetLocalScale({1, 1, 1});
    ballObject->SetLocalPosition(start->localPosition());
    ball = ballObject;
  } else if (!startTile) {
    tp::Log::Warning("Board.LoadLevel: the level has no Start tile; it cannot be completed");
  }

  if (startRequested_) RunStartStep();
}

void Board::BuildCells() {
  tp::GameObject* region = cellRegion.get();
  MonoUtils* catalog = MonoUtils::instance.get();
  if (!region || !catalog) return;
  const float w = cellWidth();
  tp::SpritePtr picture = catalog->BoardSprite("cell_empty");
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      tp::GameObject* cell = region->CreateChild("Cell_" + std::to_string(x) + "_" + std::to_string(y));
      cell->SetSize({w, w});
      cell->SetLocalPosition(CellCentre({static_cast<float>(x), static_cast<float>(y), 0}));
      auto* image = cell->AddComponent<tp::Image>();
      image->SetSprite(picture);
      image->SetRaycastTarget(false);
      if (!picture) image->SetColor(tp::Color::Hex(0x0A1722));
    }
  }
}

void Board::BuildHints() { MakeRouteHints(level->hintPath); }

// ---- moves and history ------------------------------------------------------------------------------------------

void Board::OnMoveTileComplete(Tile* tile, tp::Vec3 newPosition) {
  if (!tile) return;
  EndSlide(tile);

  // A new move drops the undone branch.
  while (static_cast<int>(moves.size()) > moveCursor + 1) moves.pop_back();
  moves.push_back({tp::Handle<Tile>(tile), tile->position, newPosition});
  moveCursor = static_cast<int>(moves.size()) - 1;
  UpdateUndoRedoButton();
  ChangeTilePosition(tile, newPosition);
  SetCurrentMove(currentMove() + 1);

  pathTiles.clear();
  if (!CheckComplete()) return;

  if (currentMove() < bestMove() || bestMove() == -1) {
    SetBestMove(currentMove());
    Prefs::SetBestMove(currentMove());
  }
  MoveBall();
  if (MainController::instance) MainController::instance->OnComplete();
}

void Board::UndoMove() {
  if (LevelComplete()) return;
  // Undo moves a tile into the cell it came from, which a slide under way may be entering.
  if (slideInProgress()) return;
  if (moveCursor < 0 || moveCursor >= static_cast<int>(moves.size())) return;
  const AMove m = moves[static_cast<size_t>(moveCursor)];
  if (Tile* t = m.tile.get()) {
    tp::Tween::Stop(t->gameObject(), tp::TweenKind::Move);
    tp::Tween::MoveTo(t->gameObject(), {.position = t->GetLocalPosition(m.fromPosition), .time = kUndoTime, .isLocal = true});
    ChangeTilePosition(t, m.fromPosition);
  }
  SetCurrentMove(currentMove() - 1);
  --moveCursor;
  UpdateUndoRedoButton();
  PlaySlideSound();
}

void Board::RedoMove() {
  if (LevelComplete()) return;
  if (slideInProgress()) return;
  if (moveCursor + 1 >= static_cast<int>(moves.size())) return;
  ++moveCursor;
  const AMove m = moves[static_cast<size_t>(moveCursor)];
  if (Tile* t = m.tile.get()) {
    tp::Tween::Stop(t->gameObject(), tp::TweenKind::Move);
    tp::Tween::MoveTo(t->gameObject(), {.position = t->GetLocalPosition(m.toPosition), .time = kUndoTime, .isLocal = true});
    ChangeTilePosition(t, m.toPosition);
  }
  SetCurrentMove(currentMove() + 1);
  UpdateUndoRedoButton();
  PlaySlideSound();
}

void Board::UpdateUndoRedoButton() {
  if (auto* b = undoButton.get()) b->SetInteractable(moveCursor >= 0);
  if (auto* b = redoButton.get()) b->SetInteractable(moveCursor < static_cast<int>(moves.size()) - 1);
}

void Board::PlaySlideSound() {
  if (Sound::instance) Sound::instance->Play(Sound::Others::Slide, 1);
}

// ---- path check ---------------------------------------------------------------------------------------------------

bool Board::CheckComplete() {
  pathTiles.clear();
  return startTile && TracePath();
}

// ---- ball run -----------------------------------------------------------------------------------------------------

int Board::ClassicStars(int target, int current) {
  const float r = static_cast<float>(target) / static_cast<float>(current);
  if (r >= 1) return 3;
  if (r >= 0.75f) return 2;
  return 1;
}

int Board::StarsOfRun() const {
  if (level && level->mode == LevelMode::Star) return starCollected;
  return ClassicStars(targetMove(), currentMove());
}

void Board::FinishRun() {
  Prefs::SetNumStar(Prefs::currentWorld(), Prefs::currentLevel(), StarsOfRun());
  if (MainController::instance) MainController::instance->OnBallToGoal();
  if (Sound::instance) Sound::instance->Play(Sound::Others::BallEnd, 1);
}

void Board::MoveBall() {
  if (moveBallIndex >= static_cast<int>(pathTiles.size())) {
    FinishRun();
    return;
  }
  tp::GameObject* ballObject = ball.get();
  Tile* t = pathTiles[static_cast<size_t>(moveBallIndex)].get();
  if (!ballObject || !t || !t->p) {
    tp::Log::Error("Board.MoveBall: the ball or a tile of its path is gone");
    return;
  }
  const tp::Vec3 c = t->localPosition();
  const float w = t->width;
  const auto& paths = t->p->paths;

  if (t->p->hasStar && t->star) StartSequence(PickUpStarLater(tp::Handle<Tile>(t)));

  tp::Handle<Board> self(this);
  auto next = [self] {
    if (Board* b = self.get()) b->MoveBall();
  };
  std::optional<tp::Vec3> destination;
  std::vector<tp::Vec3> bend;
  if (paths.size() == 1 && t == startTile.get()) {
    outPath = paths[0];
    destination = c + GetPathVector(outPath) * (w / 2);
  } else if (paths.size() == 1 || paths.empty()) {
    destination = goalTile ? goalTile->localPosition() : c;
  } else {
    const TilePath a = paths[0], b = paths[1];
    TilePath entry;
    if (Faces(a, outPath)) {
      entry = a;
      outPath = b;
    } else {
      entry = b;
      outPath = a;
    }
    const tp::Vec3 o = GetPathVector(outPath);
    if (Faces(entry, outPath)) {
      destination = c + o * (w / 2);
    } else {
      const tp::Vec3 e = GetPathVector(entry);
      bend = {c + e * (w / 3), c + (e + o) * (w * kBendInner), c + o * (w / 3), c + o * (w / 2)};
    }
  }

  // The ball layer shares the board frame, so both kinds of step run in board units at one speed.
  if (destination) {
    tp::Tween::MoveTo(ballObject, {.position = *destination, .speed = kBallSpeed, .ease = tp::Ease::Linear,
                                   .isLocal = true, .onComplete = next});
  } else {
    tp::Tween::MoveAlongPath(ballObject, {.path = bend, .speed = kBallSpeed, .ease = tp::Ease::Linear,
                                          .isLocal = true, .onComplete = next});
  }
  ++moveBallIndex;
}

tp::Sequence Board::PickUpStarLater(tp::Handle<Tile> onTile) {
  co_await tp::Wait(kStarPickUpDelay);
  Tile* tile = onTile.get();
  if (!tile || !tile->star) co_return;
  CollectStar(tile->star.get());
  if (Sound::instance) Sound::instance->Play(Sound::Others::GetStar, 1);
}

// ---- stars ----------------------------------------------------------------------------------------------------------

void Board::CollectStar(tp::GameObject* starObject) {
  if (!starObject || headerStarTransforms.empty()) return;
  const size_t slot = std::min(static_cast<size_t>(starCollected), headerStarTransforms.size() - 1);
  tp::GameObject* target = headerStarTransforms[slot].get();
  const tp::Vec3 from = starObject->position();
  const tp::Vec3 to = target ? target->position() : from;

  // The flight bulges to the right of its line.
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  tp::Vec3 mid = (from + to) * 0.5f;
  if (len > 0) mid = mid - tp::Vec3{-dy / len, dx / len, 0} * kStarFlightBulge;

  if (auto* region = starFlyingRegion.get()) starObject->SetParent(region, true);
  flyingStars.emplace_back(starObject);

  // The sparkle frames are drawn at the header's star size: the star grows into it on the way.
  if (auto* anim = starObject->GetComponent<PlaybackImageSequence>()) {
    const float startWidth = starObject->size().x;
    anim->fps = 50;
    anim->Play();
    const float endWidth = starObject->size().x;
    if (startWidth > 0 && endWidth > 0) {
      const float s = startWidth / endWidth;
      starObject->SetLocalScale({s, s, 1});
      tp::Tween::ScaleTo(starObject, {.scale = tp::Vec3{1, 1, 1}, .time = kStarFlightTime, .ease = tp::Ease::EaseOutQuad});
    }
  }
  tp::Handle<Board> self(this);
  tp::Tween::MoveAlongPath(starObject, {.path = {from, mid, to},
                                        .time = kStarFlightTime,
                                        .isLocal = false,
                                        .onComplete = [self] {
                                          if (Board* b = self.get()) b->OnStarMoveComplete();
                                        }});
  ++starCollected;
}

void Board::OnStarMoveComplete() {
  for (auto& handle : headerStarTransforms) {
    tp::GameObject* slot = handle.get();
    if (!slot || slot->activeSelf()) continue;
    slot->SetActive(true);
    slot->SetLocalScale({0, 0, 0});
    tp::Tween::ScaleTo(slot, {.scale = tp::Vec3{1, 1, 1}, .time = 0.2f});
    break;
  }
  if (!flyingStars.empty()) {
    if (tp::GameObject* s = flyingStars.front().get()) tp::Destroy(s);
    flyingStars.pop_front();
  }
}

// ---- hints ----------------------------------------------------------------------------------------------------------

void Board::UpdateHintText() {
  if (auto* t = Text_Hint.get()) {
    const int count = HintCount();
    t->SetText(count < 1 ? "AD" : std::to_string(count));
  }
}

void Board::ShowHint() {
  if (hintBeginShowing) return;
  if (LevelComplete()) return;
  if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
  if (hintShowing) {
    HideHint();
    return;
  }
  if (HintCount() >= 1) {
    SetHintCount(HintCount() - 1);
    UpdateHintText();
    StartSequence(IESHowHint());
    return;
  }
  AskRewardVideoForHints();
}

void Board::AskRewardVideoForHints() {
  // The rewarded-video service is not part of the game yet; until it is, the press only says so. When it
  // exists, it answers through OnHintVideoResult.
  tp::Log::Error("---- Hint video: no rewarded video available");
}

void Board::OnHintVideoResult(bool rewarded) {
  if (!rewarded) return;
  SetHintCount(kDefaultHints);
  UpdateHintText();
}

tp::Sequence Board::IESHowHint() {
  hintBeginShowing = true;
  tp::Handle<tp::GameObject> region = hintRegion;
  for (int i = 0; region && i < region->childCount(); ++i) {
    region->GetChild(i)->SetActive(true);
    co_await tp::Wait(kHintStepTime);
  }
  hintBeginShowing = false;
  hintShowing = true;
}

void Board::HideHint() {
  if (tp::GameObject* region = hintRegion.get())
    for (int i = 0; i < region->childCount(); ++i) region->GetChild(i)->SetActive(false);
  hintShowing = false;
}
