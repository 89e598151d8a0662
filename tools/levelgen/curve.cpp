// The difficulty curve: saw-tooth optimal move counts per world, growing boards, Fixed tiles and gaps.
#include "tools/levelgen/curve.h"

#include <algorithm>

namespace levelgen {

namespace {

struct WorldShape {
  int low, high;  // first and last level of a climb, before the drift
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

// Climbs for nine levels, then a breather; each later block of ten starts a little higher.
int Moves(int world, int level) {
  static constexpr WorldShape kShapes[] = {{1, 3}, {3, 8}, {6, 11}, {7, 16}};
  if (world == 0) return FirstWorldMoves(level);
  const WorldShape s = kShapes[world];
  const int block = level / 10, step = level % 10;
  const int drift = block / 2;
  if (step == 9) return s.low + drift + 1;
  const int peak = world == 3 && step == 8 && block >= 4 ? block - 3 : 0;  // the last world's summits
  return s.low + drift + ((s.high - s.low) * step + 4) / 8 + peak;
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
            p.size = l < 30 ? 4 : 5;
            p.fixedOnRoute = 1;
            p.fixedOff = 1 + (block % 2);
            p.empties = l % 3 == 2 ? 2 : 1;
            p.routeMin = p.size + 1;
            p.routeMax = p.size * 2 + 1;
            break;
          case 2:
            p.size = 5;
            p.fixedOnRoute = 1 + (l % 2);
            p.fixedOff = 2;
            p.empties = 2;
            p.routeMin = 7;
            p.routeMax = 12;
            break;
          default:
            p.size = l < 30 ? 5 : 6;
            p.fixedOnRoute = 2;
            p.fixedOff = p.size == 5 ? 2 : 3;
            p.empties = l % 10 < 3 || l % 10 == 9 ? 3 : 2;  // a third gap on the easier steps
            p.routeMin = p.size + 3;
            p.routeMax = p.size * 3;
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
