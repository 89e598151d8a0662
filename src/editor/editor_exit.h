// EditorExit: the way out of the level editor (its close button and the back key). With unsaved edits it asks
// first on a small card; leaving ends the program, since no screen of the game opens the editor.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/game_object.h"

namespace editor {

class EditorExit : public tp::Component {
 public:
  // The "leave without saving?" card, hidden until it is needed.
  tp::Handle<tp::GameObject> confirmCard;

  // The close button: leaves, or asks first when the level has unsaved edits.
  void RequestLeave();
  // The card's buttons.
  void Leave();
  void Stay();
  bool asking() const;

  // The back key closes what is open first (a field being typed in, the palette, the hint panel, the cards),
  // and otherwise asks to leave.
  void Update() override;
};

}  // namespace editor
