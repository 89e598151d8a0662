// WindowCover: keeps its object's rect over the whole window, whatever the scale and place of its parents (a
// screen shrunk above a banner) and however much wider the window is than the canvas: a dim that carries it
// dims, and takes the taps on, everything around its card, edge to edge.
#pragma once

#include "platform/engine/component.h"

namespace tp {

class WindowCover : public Component {
 public:
  void OnEnable() override { Fit(); }
  void Update() override { Fit(); }

  // Sets the rect now (changes nothing when it already covers the window).
  void Fit();
};

}  // namespace tp
