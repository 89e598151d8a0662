// A named picture: the unit every generator returns and the writer saves.
#pragma once

#include <string>
#include <vector>

#include "surface.h"

namespace artgen {

struct Sprite {
  std::string name;  // file name inside its folder, with .png
  Image image;
};

using SpriteList = std::vector<Sprite>;

}  // namespace artgen
