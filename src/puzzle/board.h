// Board: the play board of the game scene, a view of its PlaySession. The session owns the level played, the
// play state and history, the move count, the best move and whether play is over; over the tile bookkeeping it
// shares with the editor board (TileBoard) the board shows and animates what the session answers (slides, undo
// and redo, the ball along the route, the stars, the hints) and raises notices for the screen that shows it,
// which records progress and plays the sounds.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/sequence.h"
#include "platform/engine/vec.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "puzzle/rules/board_state.h"
#include "puzzle/rules/level.h"
#include "puzzle/rules/play_session.h"
#include "puzzle/tile.h"
#include "puzzle/tile_board.h"

class Board : public TileBoard {
 public:
  static inline tp::InstanceRef<Board> instance;

  // The settings key of the hint stock, and the stock before anything was stored (and after a video).
  static constexpr const char* kHintsKey = "Hints";
  static constexpr int kDefaultHints = 2;
  // More than the stock ever holds; a stored count beyond it reads as the default.
  static constexpr int kMaxHints = 999;
  // Ball speed in board units per second, on straight pieces and along the bends alike.
  static constexpr float kBallSpeed = 500;
  static constexpr float kStarFlightTime = 0.7f;
  static constexpr float kStarFlightBulge = 50;  // board units (half a world unit)
  // Seconds, as doubles: a float 0.1 is a hair above 0.1 and would cost an extra frame at a 1/60 s step.
  static constexpr double kHintStepTime = 0.1;
  static constexpr double kStarPickUpDelay = 0.1;
  static constexpr float kUndoTime = 0.08f;

  tp::Handle<tp::Text> currentMoveText, targetMoveText, bestMoveText;
  tp::Handle<tp::Text> worldNameText, levelNameText;
  tp::Handle<tp::GameObject> starFlyingRegion;
  tp::Handle<tp::GameObject> ballRegion;
  // The sunken empty-cell pictures behind the tiles, made for the level's size (board frame).
  tp::Handle<tp::GameObject> cellRegion;
  std::vector<tp::Handle<tp::GameObject>> headerStarTransforms;
  tp::Handle<tp::Button> undoButton, redoButton;
  tp::Handle<tp::GameObject> ball;
  // Index in the route of the next cell the ball crosses.
  int moveBallIndex = 0;
  int starCollected = 0;
  std::deque<tp::Handle<tp::GameObject>> flyingStars;
  bool hintBeginShowing = false;
  tp::Handle<tp::Text> Text_Hint;

  // ---- notices to the screen that shows the board ---------------------------------------------------------
  // The path is complete, after this many moves and with these stars (the ball has just started): all a
  // completion stores is known now (session()->NewBest() says whether the moves are a new best), so leaving
  // during the ball run loses nothing.
  tp::Event<int, int> onPathComplete;
  // The ball reached the goal; the stars of this completion.
  tp::Event<int> onBallArrived;
  // The hint stock is empty and the player asks for more: a rewarded video may answer OnHintVideoResult.
  tp::Event<> onHintVideoRequest;

  // What the screen tells the board about the level it loads: where it is (shown 1-based in the names) and
  // the stored best move (-1: never finished). A level from elsewhere (the daily puzzle, a code) brings the
  // names its header shows instead.
  struct LevelInfo {
    int world = 0;
    int level = 0;
    int bestMove = -1;
    std::string worldName = {}, levelName = {};
  };

  // ---- the hint stock (settings store) -------------------------------------------------------------------
  static int HintCount();
  static void SetHintCount(int count);

  // ---- counters: the session's, shown in the header -----------------------------------------------------------
  int currentMove() const { return session_ ? session_->MoveCount() : 0; }
  int targetMove() const { return session_ ? session_->level().targetMove : 0; }
  // The stored best, or this completion's count once it improves on it (-1: none).
  int bestMove() const { return session_ ? session_->Best() : -1; }

  // ---- loading and layout ------------------------------------------------------------------------------------
  // Builds the board for `level` (once per board). Refuses, with an error line, a missing level, a level of
  // size below 1, a second load, and a scene without a catalog.
  void LoadLevel(LevelPtr level, LevelInfo info);
  void LoadLevel(LevelPtr level);  // with no names given and no stored best
  bool loaded() const { return session_.has_value(); }
  // The play state and history, and the level played (the session's copy); nullptr until a level is loaded.
  const rules::PlaySession* session() const { return session_ ? &*session_ : nullptr; }
  // The board as the session has it (an empty board before loading).
  const rules::BoardState& CurrentState() const;
  // The level counts as complete without its path (the screen skipped it): play is over.
  void EndPlay();
  // Play is over (complete by the last move, or ended): drags, undo, redo and hints are refused.
  bool Locked() const { return session_ && session_->IsOver(); }
  // Holds (or lets go on) everything the board animates: tiles, ball, hints, flying stars, header slots and
  // the board's own timers. Counted: every hold needs its release.
  void SetPaused(bool paused);
  float cellWidth() const override;

  // ---- moves and history ---------------------------------------------------------------------------------------
  void OnMoveTileComplete(Tile* tile, tp::Vec3 newPosition) override;
  void UndoMove();
  void RedoMove();
  void UpdateUndoRedoButton();

  // ---- ball run, stars ----------------------------------------------------------------------------------------
  // One step of the ball along the session's route; each step's tween runs the next when it ends.
  void MoveBall();
  void CollectStar(tp::GameObject* star);
  void OnStarMoveComplete();

  // ---- hints -------------------------------------------------------------------------------------------------
  void ShowHint();
  void HideHint() override;
  tp::Sequence IESHowHint();
  void UpdateHintText();
  // The video's answer: a watched video refills the stock to kDefaultHints (it does not add).
  void OnHintVideoResult(bool rewarded);

  // TileHost
  bool RefusesDrags() const override { return Locked(); }

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool CanSlide(rules::Cell from, TilePath direction) const override;
  void RunStartStep();
  // The move, target and best texts, from the session.
  void ShowCounters();
  void BuildCells();
  void BuildHints();
  // Undo and redo: the tile in `from` tweens to `to` and takes that cell at once; counters, buttons, sound.
  void ShiftTile(rules::Cell from, rules::Cell to);
  void FinishRun();
  tp::Sequence PickUpStarLater(tp::Handle<Tile> tile);

  std::optional<rules::PlaySession> session_;
  LevelInfo info_;
  bool startRequested_ = false, startStepDone_ = false;
};
