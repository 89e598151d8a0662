// ButtonGotoScene: the jump, by click or by key.
#include "flow/buttons/button_goto_scene.h"

#include "flow/buttons/goto_scene.h"
#include "support/c_utils.h"

using support::CUtils;

namespace flow {

void ButtonGotoScene::OnButtonClick() {
  MyButton::OnButtonClick();
  CUtils::LoadScene(sceneIndex, useScreenFader);
}

void ButtonGotoScene::Update() {
  if (GotoScene::KeyJumpWanted(useKeyCode, keyCode)) OnButtonClick();
}

}  // namespace flow
