// The game's launcher icon: a phone's home screen and the installed page show it.
#pragma once

#include "sprite.h"

namespace artgen {

// A square, opaque icon `side` pixels wide: an ivory tile with a bend on the felt, the ball in its bend. The tile
// keeps inside the middle 80 %, so a round or rounded-square mask cuts only felt.
Image AppIcon(int side);

// The sizes a web app manifest asks for: icon_192.png and icon_512.png.
SpriteList AppIcons();

}  // namespace artgen
