// The difficulty curve: saw-tooth optimal move counts per world, growing boards, Fixed tiles and gaps.
#include "tools/levelgen/curve.h"

#include <algorithm>

using rules::Const;
using rules::LevelMode;

namespace levelgen {

namespace {

struct WorldShape {
  int low, high;  // moves of a block's first level and of its peak
};

// The first world: after the lessons each block of ten climbs to its peak on the tenth level, and the
// level after a peak is a breather at the next block's low.
int FirstWorldMoves(int level) {
  static constexpr WorldShape kBlocks[] = {{2, 4}, {3, 5}, {3, 6}, {4, 7}, {5, 8}, {5, 10}};
  static constexpr int kLessonMoves[] = {1, 1, 2, 2, 2};
  if (level < 5) return kLessonMoves[level];
  const WorldShape b = kBlocks[level / 10];
  const int step = level % 10;
  return b.low + ((b.high - b.low) * step + 4) / 9;
}

// Worlds after the first: each block of ten ramps up for nine levels and peaks on the tenth; the level
// after a peak is a breather at the next block's low. The medians come out at 10, 14 and 18 moves.
struct Block {
  int low, ramp, peak;
};
constexpr Block kLaterBlocks[3][6] = {
    {{5, 10, 13}, {6, 11, 14}, {7, 12, 15}, {7, 12, 15}, {8, 13, 16}, {9, 14, 16}},
    {{9, 14, 18}, {10, 15, 19}, {11, 16, 20}, {11, 16, 21}, {12, 17, 22}, {13, 18, 22}},
    {{13, 18, 24}, {14, 19, 25}, {15, 20, 26}, {15, 21, 26}, {16, 22, 27}, {17, 23, 28}},
};

int Moves(int world, int level) {
  if (world == 0) return FirstWorldMoves(level);
  const Block b = kLaterBlocks[world - 1][level / 10];
  const int step = level % 10;
  if (step == 9) return b.peak;
  return b.low + ((b.ramp - b.low) * step + 4) / 8;
}

}  // namespace

std::vector<LevelPlan> Curve() {
  std::vector<LevelPlan> plans;
  for (LevelMode mode : {LevelMode::Classic, LevelMode::Star}) {
    for (int w = 0; w < Const::NUMWORLD; ++w) {
      for (int l = 0; l < Const::NUMLEVEL; ++l) {
        LevelPlan p;
        p.mode = mode;
        p.world = w;
        p.level = l;
        p.moves = Moves(w, l);
        const int block = l / 10;
        switch (w) {
          case 0:
            p.size = l < 40 ? 4 : 5;
            p.fixedOnRoute = block >= 3 ? 1 : 0;
            p.fixedOff = block >= 2 ? 1 : 0;
            p.empties = block >= 4 && l % 2 == 1 ? 2 : 1;
            p.routeMin = p.size;
            p.routeMax = p.size * 2;
            break;
          case 1:
            p.size = 5;
            p.fixedOnRoute = 1;
            p.fixedOff = 2 + (block % 2);
            p.empties = 2;
            p.routeMin = 7;
            p.routeMax = 11;
            break;
          case 2:
            p.size = l < 30 ? 5 : 6;
            p.fixedOnRoute = 1 + (l % 2);
            p.fixedOff = p.size == 5 ? 3 : 5;
            p.blanksInThree = 2;
            p.empties = 2;
            p.routeMin = p.size + 3;
            p.routeMax = p.size * 2 + 2;
            break;
          default:
            // Deep boards get more Fixed walls: they read as lanes, and they keep the proofs quick.
            p.size = l < 40 ? 6 : 7;
            p.fixedOnRoute = 2;
            p.fixedOff = p.size == 6 ? 8 : 15;
            p.blanksInThree = 2;
            p.empties = 2;
            p.routeMin = p.size + 4;
            p.routeMax = p.size * 2 + 4;
            break;
        }
        // One new idea per level, on a 4x4 board: a slide, a Fixed tile, two empty cells, a corner to turn,
        // and in Star mode a star that lies off the shortest route.
        if (w == 0 && l < 5) {
          static constexpr Lesson kLessons[] = {Lesson::Slide, Lesson::FixedTile, Lesson::TwoEmpty, Lesson::Corner,
                                                Lesson::StarOffRoute};
          p.lesson = kLessons[l];
          if (p.lesson == Lesson::StarOffRoute && mode != LevelMode::Star) p.lesson = Lesson::None;
          p.fixedOnRoute = p.lesson == Lesson::FixedTile ? 1 : 0;
          p.fixedOff = 0;
          p.empties = p.lesson == Lesson::TwoEmpty ? 2 : 1;
          p.routeMin = 4;
          p.routeMax = p.lesson == Lesson::Slide ? 4 : 6;
        }
        // Proof budgets: peaks may cost more than the levels around them. World 0 keeps the old ceiling.
        if (w > 0) {
          static constexpr std::size_t kRamp[] = {2'000, 3'000, 6'000};
          static constexpr std::size_t kPeak[] = {10'000, 20'000, 40'000};
          p.proofStates = l % 10 == 9 ? kPeak[w - 1] : kRamp[w - 1];
          // Every other Star level below the peaks asks for a detour to the stars.
          p.starDetour = mode == LevelMode::Star && l % 2 == 1 && l % 10 != 9;
        }
        // Star levels want three stars between the Start and the Goal: routes of at least five cells. A
        // straight route on a 4x4 board has four, so the first Star lesson is a single slide on a bent route.
        if (mode == LevelMode::Star) {
          if (p.lesson == Lesson::Slide) p.lesson = Lesson::None;
          p.routeMin = std::max(p.routeMin, 5);
          p.routeMax = std::max(p.routeMax, p.routeMin);
        }
        plans.push_back(p);
      }
    }
  }
  return plans;
}

}  // namespace levelgen
