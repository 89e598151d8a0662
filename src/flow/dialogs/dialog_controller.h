// DialogController: makes a fresh copy of a dialog template for each showing, applies the show policy against
// the dialog on screen, keeps the shown dialogs on a stack and tells listeners when the first opens and the
// last closes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/dialogs/dialog.h"
#include "flow/dialogs/dialog_type.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

namespace flow {

class DialogController : public tp::Component {
 public:
  static inline tp::InstanceRef<DialogController> instance;
  // Seconds between the win dialog and its report to the ad layer.
  static constexpr float kLevelCompleteReportDelay = 1.4f;

  // The dialog on top; reads as none once its object is destroyed.
  tp::Handle<Dialog> current;
  // Indexed by DialogType value; an empty slot has no dialog.
  std::vector<tp::Template> baseDialogs;
  // After every showing, also the re-showing of a stacked dialog.
  tp::Event<> onDialogsOpened;
  // When the stack becomes empty.
  tp::Event<> onDialogsClosed;
  // Shown dialogs, the most recent last. Entries whose dialog was destroyed are dropped before every use.
  std::vector<tp::Handle<Dialog>> dialogs;

  void ShowDialog(DialogType type, DialogShow option);
  // The form a screen button binds: DONT_SHOW_IF_OTHERS_SHOWING.
  void ShowDialog(int type);
  void ShowDialog(Dialog* dialog, DialogShow option);
  // A new copy of the template for `type`, placed at the controller, not shown; nullptr (logged) when the
  // type has no template or the template carries no Dialog.
  Dialog* GetDialog(DialogType type);

  void ShowYesNoDialog(const std::string& title, const std::string& content, std::function<void()> onYesListener,
                       std::function<void()> onNoListenter, DialogShow option);
  void ShowOkDialog(const std::string& title, const std::string& content, std::function<void()> onOkListener,
                    DialogShow option);

  void CloseCurrentDialog();
  void CloseDialog(DialogType type);
  bool IsDialogShowing() const;
  bool IsDialogShowing(DialogType type) const;
  // True in the frame in which the back key closed a dialog, so nothing else acts on the same press.
  bool TookBackKeyThisFrame() const;

  // Reports the level-complete page and the win action to the ad layer, when it exists.
  void Call_LCAD();
  void OnOneDialogOpened(Dialog* dialog);
  void OnOneDialogClosed(Dialog* dialog);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Where copies go: under the controller when it belongs to the screen; a controller that outlives scene
  // loads puts them on the active scene, which they belong to.
  tp::GameObject* DialogParent() const;
  void DropDestroyed();
  // Takes a dialog off the stack and out of `current`; its later close notice then changes nothing.
  void Forget(const Dialog* dialog);
  bool OnStack(const Dialog* dialog) const;
  void OnSceneLoaded();

  int sceneListener_ = 0;
  long long backKeyFrame_ = -1;
};

}  // namespace flow
