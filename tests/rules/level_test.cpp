// The level record's shared helpers: direction vectors, opposites, resource paths and enumeration names.
#include <gtest/gtest.h>

#include "puzzle/rules/level.h"

using rules::GetPathVector;
using rules::IsOpposite;
using rules::LevelMode;
using rules::LevelModeFromString;
using rules::LevelResourcePath;
using rules::Opposite;
using rules::TilePath;
using rules::TilePathFromString;
using rules::TileType;
using rules::TileTypeFromString;
using rules::ToString;

namespace {

// The y axis points upwards, so Up adds 1 to y and Down subtracts 1; z stays 0.
TEST(LevelModel, DirectionVectorsAndOpposites) {
  EXPECT_EQ(GetPathVector(TilePath::Up), (tp::Vec3{0, 1, 0}));
  EXPECT_EQ(GetPathVector(TilePath::Down), (tp::Vec3{0, -1, 0}));
  EXPECT_EQ(GetPathVector(TilePath::Left), (tp::Vec3{-1, 0, 0}));
  EXPECT_EQ(GetPathVector(TilePath::Right), (tp::Vec3{1, 0, 0}));
  // 7 is none of the four directions; the fallback is a unit vector, not zero.
  EXPECT_EQ(GetPathVector(static_cast<TilePath>(7)), (tp::Vec3{1, 0, 0})) << "unknown values point Right";

  EXPECT_TRUE(IsOpposite(TilePath::Up, TilePath::Down));
  EXPECT_TRUE(IsOpposite(TilePath::Right, TilePath::Left));
  EXPECT_FALSE(IsOpposite(TilePath::Up, TilePath::Left));
  EXPECT_FALSE(IsOpposite(TilePath::Up, TilePath::Up));
  // The same fallback holds here: 9 counts as Right, whose opposite is Left.
  EXPECT_TRUE(IsOpposite(static_cast<TilePath>(9), TilePath::Left)) << "an unknown value acts as Right";
  // Ties the two helpers together, for example Opposite(Up) must be a value that IsOpposite
  // accepts for Up.
  for (TilePath p : {TilePath::Up, TilePath::Down, TilePath::Left, TilePath::Right}) EXPECT_TRUE(IsOpposite(p, Opposite(p)));
}

// Numbers are not padded, and the result has neither a root folder nor a .json ending, unlike
// LevelFilePath.
TEST(LevelModel, ResourcePathIsPlainDecimal) {
  EXPECT_EQ(LevelResourcePath(LevelMode::Classic, 2, 15), "Classic/World_2/Level_15");
  EXPECT_EQ(LevelResourcePath(LevelMode::Star, 10, 5), "Star/World_10/Level_5");
  // The mode may also be given as text, with the same layout.
  EXPECT_EQ(LevelResourcePath("Star", 0, 0), "Star/World_0/Level_0");
}

TEST(LevelModel, EnumerationNamesRoundTrip) {
  // Relies on the values running from 0 without gaps; a new tile type needs a higher loop bound to
  // be covered.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TileTypeFromString(ToString(static_cast<TileType>(i))), static_cast<TileType>(i));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(TilePathFromString(ToString(static_cast<TilePath>(i))), static_cast<TilePath>(i));
  EXPECT_EQ(LevelModeFromString("Star"), LevelMode::Star);
  EXPECT_EQ(TileTypeFromString("normal"), std::nullopt) << "names are case-sensitive";
  EXPECT_EQ(TilePathFromString(""), std::nullopt);
  EXPECT_EQ(LevelModeFromString("Arcade"), std::nullopt);
}

}  // namespace
