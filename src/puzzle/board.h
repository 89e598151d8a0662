// Board: the play board of the game scene. Over the tile bookkeeping it shares with the editor board (TileBoard)
// it keeps the move history, the ball run, the stars and the hint display; the pure rules judge moves and paths.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/sequence.h"
#include "platform/engine/vec.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "puzzle/amove.h"
#include "puzzle/rules/board_state.h"
#include "puzzle/rules/level.h"
#include "puzzle/tile.h"
#include "puzzle/tile_board.h"

class Board : public TileBoard {
 public:
  static inline tp::InstanceRef<Board> instance;

  // The settings key of the hint stock, and the stock before anything was stored (and after a video).
  static constexpr const char* kHintsKey = "Hints";
  static constexpr int kDefaultHints = 2;
  // Ball speed in board units per second, on straight pieces and along the bends alike.
  static constexpr float kBallSpeed = 500;
  // Where the ball's bend passes, as a fraction of the cell width.
  static constexpr float kBendInner = 0.14f;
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
  std::vector<AMove> moves;
  tp::Handle<tp::GameObject> ball;
  int moveBallIndex = 0;
  int starCollected = 0;
  int moveCursor = -1;
  LevelPtr level;
  std::deque<tp::Handle<tp::GameObject>> flyingStars;
  TilePath outPath = TilePath::Right;
  bool hintBeginShowing = false;
  tp::Handle<tp::Text> Text_Hint;

  // ---- the hint stock (settings store) -------------------------------------------------------------------
  static int HintCount();
  static void SetHintCount(int count);

  // ---- counters: each assignment also sets its text --------------------------------------------------------
  int currentMove() const { return currentMove_; }
  void SetCurrentMove(int value);
  int targetMove() const { return targetMove_; }
  void SetTargetMove(int value);
  int bestMove() const { return bestMove_; }
  void SetBestMove(int value);

  // ---- loading and layout ------------------------------------------------------------------------------------
  // Builds the board for `level` (once per board). Refuses, with an error line, a missing level, a level of
  // size below 1, a second load, and a scene without a catalog.
  void LoadLevel(LevelPtr level);
  bool loaded() const { return level != nullptr; }
  float cellWidth() const override;

  // ---- moves and history ---------------------------------------------------------------------------------------
  void OnMoveTileComplete(Tile* tile, tp::Vec3 newPosition) override;
  void UndoMove();
  void RedoMove();
  void UpdateUndoRedoButton();

  // ---- path check, ball run, stars -------------------------------------------------------------------------
  bool CheckComplete();
  void MoveBall();
  void CollectStar(tp::GameObject* star);
  void OnStarMoveComplete();
  // Stars of a finished run: the stars collected in Star mode, the move ratio in Classic mode.
  int StarsOfRun() const;
  static int ClassicStars(int targetMove, int currentMove);

  // ---- hints -------------------------------------------------------------------------------------------------
  void ShowHint();
  void HideHint() override;
  tp::Sequence IESHowHint();
  void UpdateHintText();
  // The video's answer: a watched video refills the stock to kDefaultHints (it does not add).
  void OnHintVideoResult(bool rewarded);

  // TileHost
  bool RefusesDrags() const override { return LevelComplete(); }

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static bool LevelComplete();
  // Asks for a rewarded video that refills the hint stock; answers through OnHintVideoResult.
  void AskRewardVideoForHints();
  void RunStartStep();
  void BuildCells();
  void BuildHints();
  void PlaySlideSound();
  void FinishRun();
  tp::Sequence PickUpStarLater(tp::Handle<Tile> tile);

  int currentMove_ = 0, targetMove_ = 0, bestMove_ = 0;
  bool startRequested_ = false, startStepDone_ = false;
};
