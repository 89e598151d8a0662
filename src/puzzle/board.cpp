// Board: loading and layout, slides, undo and redo over the session, the ball run along its route, stars and
// hints.
#include "puzzle/board.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "puzzle/ball_leg.h"
#include "puzzle/mono_utils.h"
#include "puzzle/playback_image_sequence.h"

// ---- hint stock -------------------------------------------------------------------------------------------------

int Board::HintCount() { return tp::PlayerPrefs::GetIntInRange(kHintsKey, 0, kMaxHints, kDefaultHints); }

void Board::SetHintCount(int count) { tp::PlayerPrefs::SetInt(kHintsKey, count); }

// ---- counters ---------------------------------------------------------------------------------------------------

void Board::ShowCounters() {
  // Each header text may be left unset and is then skipped. A target of 0 and a best of -1 mean
  // "none" and show as a dash.
  if (auto* t = currentMoveText.get()) t->SetText(std::to_string(currentMove()));
  if (auto* t = targetMoveText.get()) t->SetText(targetMove() == 0 ? "-" : std::to_string(targetMove()));
  if (auto* t = bestMoveText.get()) t->SetText(bestMove() == -1 ? "-" : std::to_string(bestMove()));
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

// Reached from Start or from LoadLevel, whichever comes second, because it needs both the start
// request and a loaded level. The flag keeps it to a single run.
void Board::RunStartStep() {
  if (startStepDone_) return;
  startStepDone_ = true;
  ShowCounters();
  // World and level are stored from 0 and shown from 1: world 0 without a name reads "World 1".
  if (auto* t = worldNameText.get())
    t->SetText(info_.worldName.empty() ? "World " + std::to_string(info_.world + 1) : info_.worldName);
  if (auto* t = levelNameText.get())
    t->SetText(info_.levelName.empty() ? "Level " + std::to_string(info_.level + 1) : info_.levelName);
  UpdateUndoRedoButton();
}

const rules::BoardState& Board::CurrentState() const {
  // Static, so the returned reference stays valid when there is no session to refer to.
  static const rules::BoardState kNoBoard(0);
  return session_ ? session_->State() : kNoBoard;
}

// ---- loading and layout -----------------------------------------------------------------------------------------

float Board::cellWidth() const {
  const tp::GameObject* frame = Frame();
  // Zero without a frame or before a level sets the size, which also avoids dividing by zero. A
  // frame 600 wide with size 4 gives cells of 150.
  return frame && size > 0 ? frame->size().x / static_cast<float>(size) : 0;
}

void Board::LoadLevel(LevelPtr newLevel) { LoadLevel(std::move(newLevel), LevelInfo{}); }

void Board::LoadLevel(LevelPtr newLevel, LevelInfo info) {
  if (!newLevel) {
    tp::Log::Error("Board.LoadLevel: no level to load");
    return;
  }
  if (loaded()) {
    tp::Log::Error("Board.LoadLevel: the board is loaded already; a new level needs a new game scene");
    return;
  }
  if (newLevel->size < 1) {
    tp::Log::Error("Board.LoadLevel: a level of size " + std::to_string(newLevel->size) + " has no cells");
    return;
  }
  // The last of the checks. They all come before any member changes, so a refused call leaves the
  // board unloaded and a later call can still succeed.
  MonoUtils* catalog = MonoUtils::instance.get();
  if (!catalog || !catalog->tilePrefab) {
    tp::Log::Error("Board.LoadLevel: the scene has no tile catalog");
    return;
  }

  info_ = info;
  // From here loaded() is true. The size must be set before BuildCells, since cellWidth() divides
  // by it.
  session_.emplace(*newLevel, info.bestMove);
  size = session_->level().size;
  catalog->UseBoardSize(size);
  BuildCells();

  // The session's copy has the stars past the third dropped already.
  ForEachTileEntry(session_->level(), [&](tp::Vec3 cell, const TileP& entry) {
    tp::GameObject* object = tp::Instantiate(catalog->tilePrefab, gameObject());
    Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
    // The return below leaves only this entry's callback, not LoadLevel; the rest of the load
    // still runs.
    if (!tile) {
      tp::Log::Error("Board.LoadLevel: the tile template has no Tile");
      return;
    }
    tile->p = entry;
    PlaceTile(*tile, cell);
    if (entry.type == TileType::Start) startTile = tile;
    if (entry.type == TileType::Goal) goalTile = tile;
    LoadStar(tile);
  });

  BuildHints();
  // The route hints start hidden, so that IESHowHint can reveal them one at a time.
  HideHint();

  // Hints and the ball are drawn over the tiles.
  if (auto* region = hintRegion.get()) region->SetAsLastSibling();
  // Raised after the hints, so among siblings the ball ends up last and is drawn over them as
  // well.
  if (auto* region = ballRegion.get()) region->SetAsLastSibling();

  if (Tile* start = startTile.get(); start && catalog->ballPrefab && ballRegion) {
    tp::GameObject* ballObject = tp::Instantiate(catalog->ballPrefab, ballRegion.get());
    ballObject->SetName("Ball");
    ballObject->SetLocalScale({1, 1, 1});
    // The tile's local position is used as it is, because the ball layer shares the board frame.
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
      // Background only: the cells must not take taps.
      image->SetRaycastTarget(false);
      // Without the picture the cell is still visible as a flat dark square.
      if (!picture) image->SetColor(tp::Color::Hex(0x0A1722));
    }
  }
}

void Board::BuildHints() { MakeRouteHints(session_->level().hintPath); }

// ---- moves and history ------------------------------------------------------------------------------------------

void Board::OnMoveTileComplete(Tile* tile, tp::Vec3 newPosition) {
  if (!tile) return;
  // The slide is closed first, so it also ends when the move is refused below.
  EndSlide(tile);
  // The tile bookkeeping still holds the old cell here, which gives the move its origin. It must
  // be read before ChangeTilePosition.
  const std::optional<tp::Vec3> from = CellOf(*tile);
  if (!session_ || !from) return;
  const rules::Move move{rules::Cell::FromVec3(*from), rules::Cell::FromVec3(newPosition)};
  if (!session_->Apply(move)) {
    // A slide that ended after another one completed the level: play is over, the tile goes home.
    tp::Tween::MoveTo(tile->gameObject(), {.position = tile->localPosition(), .time = kUndoTime, .isLocal = true});
    return;
  }
  ChangeTilePosition(tile, newPosition);
  ShowCounters();
  UpdateUndoRedoButton();
  if (!session_->IsComplete()) return;

  // The run starts before the notice goes out, so listeners hear of the completion with the ball
  // already on its way.
  MoveBall();
  onPathComplete.Invoke(session_->MoveCount(), session_->Stars());
}

bool Board::CanSlide(rules::Cell from, TilePath direction) const {
  return session_ && session_->State().CanMove(from, direction);
}

// The session has already changed when this runs; only the picture and the tile bookkeeping have
// to catch up, so the tile is still found under its old cell.
void Board::ShiftTile(rules::Cell from, rules::Cell to) {
  if (Tile* t = GetTile(from.ToVec3())) {
    // An earlier move tween would otherwise pull the tile towards its old target while the new one
    // runs.
    tp::Tween::Stop(t->gameObject(), tp::TweenKind::Move);
    tp::Tween::MoveTo(t->gameObject(), {.position = t->GetLocalPosition(to.ToVec3()), .time = kUndoTime, .isLocal = true});
    // The cell changes at once, not when the tween ends, so a quick second undo or redo finds the
    // tile where the session has it.
    ChangeTilePosition(t, to.ToVec3());
  }
  ShowCounters();
  UpdateUndoRedoButton();
  onCue.Invoke(BoardCue::Slide);
}

void Board::UndoMove() {
  if (Locked() || !session_) return;
  // Undo moves a tile into the cell it came from, which a slide under way may be entering.
  if (slideInProgress()) return;
  // The recorded move is played backwards: a move from (0,1) to (1,1) shifts the tile from (1,1)
  // to (0,1). With nothing to undo, nothing happens.
  if (const auto m = session_->Undo()) ShiftTile(m->to, m->from);
}

void Board::RedoMove() {
  if (Locked() || !session_) return;
  if (slideInProgress()) return;
  if (const auto m = session_->Redo()) ShiftTile(m->from, m->to);
}

void Board::EndPlay() {
  if (session_) session_->End();
}

void Board::SetPaused(bool paused) {
  // The flying-star layer and the header slots are held along with the board's own object, so
  // stars in flight and slots growing in stop too.
  std::vector<tp::GameObject*> held = {gameObject(), starFlyingRegion.get()};
  for (const auto& slot : headerStarTransforms) held.push_back(slot.get());
  for (tp::GameObject* o : held) {
    if (!o) continue;
    if (paused) o->Pause();
    else o->Resume();
  }
}

void Board::UpdateUndoRedoButton() {
  if (auto* b = undoButton.get()) b->SetInteractable(session_ && session_->CanUndo());
  if (auto* b = redoButton.get()) b->SetInteractable(session_ && session_->CanRedo());
}

// ---- ball run -----------------------------------------------------------------------------------------------------

void Board::FinishRun() {
  // Needs a session; MoveBall, its caller, has checked for one.
  onBallArrived.Invoke(session_->Stars());
  onCue.Invoke(BoardCue::BallEnd);
}

// Starts one leg and hands itself to the tween as the completion callback. A route of three cells
// takes four calls: indexes 0 to 2 each start a leg, and index 3 finishes the run.
void Board::MoveBall() {
  if (!session_) return;
  const std::vector<rules::RouteStep>& route = session_->Path().route;
  if (moveBallIndex >= static_cast<int>(route.size())) {
    FinishRun();
    return;
  }
  const rules::RouteStep& step = route[static_cast<size_t>(moveBallIndex)];
  tp::GameObject* ballObject = ball.get();
  Tile* t = GetTile(step.cell.ToVec3());
  if (!ballObject || !t) {
    tp::Log::Error("Board.MoveBall: the ball or a tile of its path is gone");
    return;
  }
  const TileP* onRoute = session_->State().At(step.cell);
  // The session says whether the cell has a star; the tile must also still hold the star's object.
  // The pick-up runs beside the ball's leg and does not delay it.
  if (onRoute && onRoute->hasStar && t->star) StartSequence(PickUpStarLater(tp::Handle<Tile>(t)));

  auto next = tp::WhileAlive(this, &Board::MoveBall);
  // The ball layer shares the board frame, so both kinds of step run in board units at one speed.
  const std::vector<tp::Vec3> leg = BallLeg(step, t->localPosition(), t->width);
  // Start, straight and goal cells give one point, corners four. Both branches set a speed rather
  // than a time, so a longer leg takes longer.
  if (leg.size() == 1) {
    tp::Tween::MoveTo(ballObject, {.position = leg.front(), .speed = kBallSpeed, .ease = tp::Ease::Linear,
                                   .isLocal = true, .onComplete = next});
  } else {
    tp::Tween::MoveAlongPath(ballObject, {.path = leg, .speed = kBallSpeed, .ease = tp::Ease::Linear,
                                          .isLocal = true, .onComplete = next});
  }
  ++moveBallIndex;
}

tp::Sequence Board::PickUpStarLater(tp::Handle<Tile> onTile) {
  co_await tp::Wait(kStarPickUpDelay);
  // The tile may have gone during the wait, so the handle is resolved again instead of keeping a
  // pointer across it.
  Tile* tile = onTile.get();
  if (!tile || !tile->star) co_return;
  CollectStar(tile->star.get());
  onCue.Invoke(BoardCue::StarPickUp);
}

// ---- stars ----------------------------------------------------------------------------------------------------------

void Board::CollectStar(tp::GameObject* starObject) {
  if (!starObject || headerStarTransforms.empty()) return;
  // Stars beyond the last slot fly to the last one: with three slots, a count of 3 is cut to index
  // 2.
  const size_t slot = std::min(static_cast<size_t>(starCollected), headerStarTransforms.size() - 1);
  tp::GameObject* target = headerStarTransforms[slot].get();
  const tp::Vec3 from = starObject->position();
  const tp::Vec3 to = target ? target->position() : from;

  // The flight bulges to the right of its line.
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  tp::Vec3 mid = (from + to) * 0.5f;
  // Subtracts the unit left normal: a flight from (0,0) to (100,0) has its middle at (50,-50).
  // With no distance there is no direction, so the division is skipped.
  if (len > 0) mid = mid - tp::Vec3{-dy / len, dx / len, 0} * kStarFlightBulge;

  if (auto* region = starFlyingRegion.get()) starObject->SetParent(region, true);
  // Every flight takes the same time, so the first star launched is the first to land, and
  // OnStarMoveComplete can take it from the front.
  flyingStars.emplace_back(starObject);

  // The sparkle frames are drawn at the header's star size: the star grows into it on the way.
  if (auto* anim = starObject->GetComponent<PlaybackImageSequence>()) {
    const float startWidth = starObject->size().x;
    anim->fps = 50;
    anim->Play();
    // Read again because Play may have changed the size. If the width goes from 60 to 120, a scale
    // of 0.5 keeps the star looking 60 wide at the start.
    const float endWidth = starObject->size().x;
    if (startWidth > 0 && endWidth > 0) {
      const float s = startWidth / endWidth;
      starObject->SetLocalScale({s, s, 1});
      tp::Tween::ScaleTo(starObject, {.scale = tp::Vec3{1, 1, 1}, .time = kStarFlightTime, .ease = tp::Ease::EaseOutQuad});
    }
  }
  tp::Tween::MoveAlongPath(starObject, {.path = {from, mid, to},
                                        .time = kStarFlightTime,
                                        .isLocal = false,
                                        .onComplete = tp::WhileAlive(this, &Board::OnStarMoveComplete)});
  // Counted at launch, not at landing, so a star picked up during this flight aims for the next
  // slot.
  ++starCollected;
}

void Board::OnStarMoveComplete() {
  for (auto& handle : headerStarTransforms) {
    tp::GameObject* slot = handle.get();
    // The first inactive slot lights up, so the slots fill in order, matching the targets
    // CollectStar chose. Only one is lit per landing.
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
  // While hints are still being revealed a press is ignored, so it cannot spend a second hint or
  // start a second reveal.
  if (hintBeginShowing) return;
  if (Locked()) return;
  if (!loaded()) return;  // no level, no route to show: nothing is spent
  onCue.Invoke(BoardCue::HintButton);
  // A press while hints are visible only hides them and costs nothing. Showing them again later
  // spends another hint.
  if (hintShowing) {
    HideHint();
    return;
  }
  if (HintCount() >= 1) {
    // Spent and stored before the reveal starts, so a reveal cut short still counts.
    SetHintCount(HintCount() - 1);
    UpdateHintText();
    StartSequence(IESHowHint());
    return;
  }
  // With an empty stock this press shows no hint. A rewarded answer only refills the stock, and
  // the player presses again to use it.
  onHintVideoRequest.Invoke();
}

void Board::OnHintVideoResult(bool rewarded) {
  if (!rewarded) return;
  SetHintCount(kDefaultHints);
  UpdateHintText();
}

tp::Sequence Board::IESHowHint() {
  hintBeginShowing = true;
  tp::Handle<tp::GameObject> region = hintRegion;
  // The region and its child count are checked again after each wait, since either may change
  // meanwhile. Five hints take about half a second.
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
