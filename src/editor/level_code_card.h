// LevelCodeCard: the level editor's card with the code of the level it holds, to copy and share; a level that
// cannot travel as a code (no Goal yet, say) gets the reason instead. Players open codes on the daily page.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/ui/text.h"

namespace editor {

class LevelCodeCard : public tp::Component {
 public:
  static inline tp::InstanceRef<LevelCodeCard> instance;

  // Set by the layout: the card's root (hidden until opened), the code and a line under it.
  tp::Handle<tp::GameObject> card;
  tp::Handle<tp::Text> codeText, noteText;

  // The code of the editor's level as it stands now.
  void Open();
  void Close();
  bool Showing() const;
  // Puts the code on the clipboard (as links carry it: groups joined by dashes).
  void Copy();
  const std::string& code() const { return code_; }

  void OnEnable() override { instance.Publish(this); }
  void OnDestroy() override { instance.Withdraw(this); }

 private:
  std::string code_;
};

}  // namespace editor
