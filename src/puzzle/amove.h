// AMove: one recorded move of the play board's history.
#pragma once

#include "platform/engine/handle.h"
#include "platform/engine/vec.h"

class Tile;

struct AMove {
  tp::Handle<Tile> tile;
  tp::Vec3 fromPosition{};
  tp::Vec3 toPosition{};
};
