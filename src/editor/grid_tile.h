// GridTile: fills a layer with edge-to-edge copies of one picture, centred on the layer's origin.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

namespace editor {

class GridTile : public tp::Component {
 public:
  // The object whose image is repeated (its picture's own size sets the spacing).
  tp::Handle<tp::GameObject> tile;
  // Rows and columns per quarter: the grid is 2·numRight by 2·numTop copies.
  int numTop = 0;
  int numRight = 0;
  // The layer that receives the copies.
  tp::Handle<tp::GameObject> parentTransform;

  void Start() override;
};

}  // namespace editor
