// The editor's small pieces: GridTile's layout, the palette order behind the D and Space keys, and the solver's
// verdict as the editor words it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "editor/grid_tile.h"
#include "editor/palette.h"
#include "editor/solve_report.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "puzzle/mono_utils.h"
#include "common/param_names.h"

using rules::Level;
using rules::LevelMode;
using rules::TileP;
using rules::TilePath;
using rules::TileType;
using puzzle::MonoUtils;
using editor::CheckSolvable;
using editor::GridTile;
using editor::SolveReport;
namespace palette = editor::palette;

namespace {

// Checks three editor pieces without opening the editor scene. GridTile runs in a bare engine and
// its copies are measured by position; the palette order is compared with the standard catalog;
// and small 3x3 levels built by hand go through CheckSolvable for its wording and its attention
// flag. The three groups share no state.
TEST(GridTileTest, FillsFourQuartersEdgeToEdge) {
  tp::Engine engine;
  tp::GameObject* layer = engine.persistentRoot().CreateChild("Layer");
  tp::GameObject* source = layer->CreateChild("Picture");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  source->AddComponent<tp::Image>()->SetSprite(std::make_shared<tp::Sprite>("test", surface));
  source->SetActive(false);
  auto* grid = layer->AddComponent<GridTile>();
  grid->tile = source;
  grid->numRight = 3;
  grid->numTop = 2;
  grid->parentTransform = layer;
  engine.StepFrames(1);

  std::vector<tp::Vec3> at;
  for (const auto& child : layer->children())
    if (child.get() != source) at.push_back(child->localPosition());
  // Each quarter holds 3 x 2 copies, so the four hold 24. The inactive source picture is a child
  // of the same layer, which is why the loop leaves it out.
  ASSERT_EQ(at.size(), 24u);
  float maxX = 0, maxY = 0;
  for (tp::Vec3 p : at) maxX = std::max(maxX, std::abs(p.x)), maxY = std::max(maxY, std::abs(p.y));
  // Copies of 100 x 50 meet edge to edge at the centre, so the nearest centres lie at 50 and 25,
  // and the outermost at 2.5 * 100 = 250 and 1.5 * 50 = 75.
  EXPECT_EQ(maxX, 250);
  EXPECT_EQ(maxY, 75);
  for (tp::Vec3 corner : {tp::Vec3{250, 75, 0}, tp::Vec3{-250, 75, 0}, tp::Vec3{250, -75, 0}, tp::Vec3{-250, -75, 0},
                          tp::Vec3{50, 25, 0}, tp::Vec3{-50, -25, 0}})
    EXPECT_EQ(std::count(at.begin(), at.end(), corner), 1) << corner.x << "," << corner.y;
  EXPECT_EQ(layer->GetChild(1)->size(), (tp::Vec2{100, 50}));
}

TEST(PaletteOrderTest, DeleteFirstBlockAtSpaceEveryTileOnce) {
  MonoUtils catalog;
  catalog.BuildStandardCatalog();
  const std::vector<int> order = palette::Order(catalog.tilePs);
  ASSERT_EQ(order.size(), catalog.tilePs.size() + 1);
  EXPECT_EQ(order[palette::kDeleteEntry], palette::kDelete);
  const TileP& block = catalog.tilePs[static_cast<size_t>(order[palette::kBlockEntry])];
  EXPECT_EQ(block, (TileP{TileType::Fixed, {}, false}));
  std::vector<int> sorted(order.begin() + 1, order.end());
  std::sort(sorted.begin(), sorted.end());
  // With the delete entry left off, the sorted rest must read 0, 1, 2 and so on: no catalog tile
  // is missing and none comes twice.
  for (int i = 0; i < static_cast<int>(sorted.size()); ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
}

// Start (0,0) right and Goal (2,0) left on a 3x3 board; the middle piece at (1, middleY).
Level Line(LevelMode mode, int target, int middleY, TileType middle = TileType::Normal) {
  Level level;
  level.mode = mode;
  level.size = 3;
  level.targetMove = target;
  level.maps.assign(9, TileP{});
  level.maps[0] = {TileType::Start, {TilePath::Right}, mode == LevelMode::Star};
  level.maps[2] = {TileType::Goal, {TilePath::Left}, false};
  // Cells run row by row from the bottom, so middleY 1 gives index 4, one slide above the gap at
  // (1, 0), and middleY 2 gives index 7, two slides above it.
  level.maps[static_cast<size_t>(middleY * 3 + 1)] = {middle, {TilePath::Left, TilePath::Right}, mode == LevelMode::Star};
  // Index 5 is cell (2, 1). With the Start and the middle piece it makes three stars in all.
  if (mode == LevelMode::Star) level.maps[5] = {TileType::Normal, {TilePath::Up, TilePath::Down}, true};
  return level;
}

struct VerdictCase {
  Level level;
  const char* text;
  bool attention;
};

class SolveReportTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(SolveReportTest, WordsTheVerdict) {
  const SolveReport r = CheckSolvable(GetParam().level);
  EXPECT_EQ(r.text, GetParam().text);
  EXPECT_EQ(r.needsAttention, GetParam().attention);
}

// A target of 0 is worded "-". Attention is raised when the optimum is above the target, as with 2
// against 1, or when there is no solution; 2 against 3 passes quietly. The Fixed middle piece
// cannot slide down into the gap. Two cases share the text "not solvable", so the index in each
// name keeps the names distinct, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, SolveReportTest,
    ::testing::Values(VerdictCase{Line(LevelMode::Classic, 1, 1), "optimal 1 / target 1", false},
                      VerdictCase{Line(LevelMode::Classic, 3, 2), "optimal 2 / target 3", false},
                      VerdictCase{Line(LevelMode::Classic, 1, 2), "optimal 2 / target 1", true},
                      VerdictCase{Line(LevelMode::Classic, 0, 1), "optimal 1 / target -", false},
                      VerdictCase{Line(LevelMode::Classic, 2, 1, TileType::Fixed), "not solvable", true},
                      // The third star lies off every route through the middle row.
                      VerdictCase{Line(LevelMode::Star, 0, 1), "not solvable", true}),
    [](const auto& info) { return test_common::PlainName(std::to_string(info.index) + " " + info.param.text); });

}  // namespace
