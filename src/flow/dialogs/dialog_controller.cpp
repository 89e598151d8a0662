// DialogController: the show policies, the stack and its notices.
#include "flow/dialogs/dialog_controller.h"

#include <algorithm>

#include "ads/ad_manager.h"
#include "flow/level_number.h"
#include "flow/dialogs/ok_dialog.h"
#include "flow/dialogs/yes_no_dialog.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/ui/text.h"
#include "support/back_key.h"
#include "support/timer.h"

using support::Timer;
using ads::AdManager;
namespace back_key = support::back_key;

namespace flow {

namespace {

// An object handed to destruction can still be reached through its handle for a while, so a dialog
// waiting to be destroyed is counted as gone already.
bool Alive(const tp::Handle<Dialog>& d) { return d && !d->gameObject()->pendingDestroy(); }

void SetTextIfAny(const tp::Handle<tp::Text>& text, const std::string& value) {
  if (tp::Text* t = text.get()) t->SetText(value);
}

}  // namespace

void DialogController::OnEnable() {
  instance.Publish(this);
  if (tp::Engine* engine = tp::Engine::current())
    sceneListener_ = engine->scenes().AddSceneLoadedListener([this](int) { OnSceneLoaded(); });
}

void DialogController::OnDisable() {
  if (tp::Engine* engine = tp::Engine::current(); engine && sceneListener_)
    engine->scenes().RemoveSceneLoadedListener(sceneListener_);
  // Zero means no listener is held, so a second disable does not try to remove the same one again.
  sceneListener_ = 0;
}

void DialogController::OnDestroy() { instance.Withdraw(this); }

void DialogController::Update() {
  if (!tp::Input::GetKeyDown(tp::Key::Back)) return;
  if (back_key::OverlayTookIt()) return;  // a pop-up over the card answers first
  Dialog* d = current.get();
  if (!d || !d->enableEscape || !d->IsShowing()) return;
  // Noted before Close, because a dialog with no hide animation finishes closing inside that call,
  // and its listeners may already ask TookBackKeyThisFrame.
  backKeyFrame_ = tp::Time::frameCount();
  d->Close();
}

bool DialogController::TookBackKeyThisFrame() const { return backKeyFrame_ == tp::Time::frameCount(); }

tp::GameObject* DialogController::DialogParent() const {
  tp::Engine* engine = tp::Engine::current();
  const tp::GameObject* top = gameObject();
  while (top->parent()) top = top->parent();
  // Only a controller under the persistent root hands its copies to the active scene; with no
  // active scene they fall back to the controller itself.
  if (engine && top == &engine->persistentRoot() && engine->scenes().activeRoot())
    return engine->scenes().activeRoot();
  return gameObject();
}

Dialog* DialogController::GetDialog(DialogType type) {
  const int index = static_cast<int>(type);
  // The type may be a plain number cast from a button's binding, so both ends of the range are
  // checked before it is used as an index.
  if (index < 0 || index >= static_cast<int>(baseDialogs.size()) || !baseDialogs[static_cast<size_t>(index)]) {
    tp::Log::Error("DialogController: no dialog template for type " + std::to_string(index));
    return nullptr;
  }
  tp::GameObject* parent = DialogParent();
  tp::GameObject* copy = tp::Instantiate(baseDialogs[static_cast<size_t>(index)], parent);
  if (!copy) return nullptr;
  // A copy under another parent does not inherit the controller's placement, so position and
  // rotation are carried over by hand.
  if (parent != gameObject()) {
    copy->SetPosition(gameObject()->position());
    copy->SetLocalRotation(gameObject()->localRotation());
  }
  auto* dialog = copy->GetComponent<Dialog>();
  if (!dialog) {
    tp::Log::Error("DialogController: the template for type " + std::to_string(index) + " has no Dialog");
    tp::Destroy(copy);
    return nullptr;
  }
  // Overwrites whatever type the template carries, so that CloseDialog and IsDialogShowing compare
  // against the type that was asked for.
  dialog->dialogType = type;
  return dialog;
}

void DialogController::ShowDialog(DialogType type, DialogShow option) {
  // When GetDialog has no copy to give, the overload taking a dialog ignores the nullptr, so a
  // failed request leaves the current dialog alone.
  ShowDialog(GetDialog(type), option);
  if (type != DialogType::Win) return;
  tp::Log::Error("----- Win");
  // The report follows the win even when the dialog itself was refused.
  Timer::Schedule(this, kLevelCompleteReportDelay, tp::WhileAlive(this, &DialogController::Call_LCAD));
}

void DialogController::ShowDialog(int type) {
  ShowDialog(static_cast<DialogType>(type), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

void DialogController::ShowDialog(Dialog* dialog, DialogShow option) {
  if (!dialog) return;
  DropDestroyed();
  Dialog* previous = current.get();
  if (previous && previous->isClosing()) {
    // It is on its way out: hiding it now would cut its close short and bring it back later.
    Forget(previous);
    // Forget clears only the controller's own references. With this pointer left set, the policy
    // below would still run against the closing dialog, and DONT_SHOW_IF_OTHERS_SHOWING would
    // refuse the new one because of it.
    previous = nullptr;
  }
  if (previous && previous != dialog) {
    switch (option) {
      case DialogShow::STACK:
        // Hidden but still listed in dialogs, which is how OnOneDialogClosed finds it again when
        // the new one closes.
        previous->Hide();
        break;
      case DialogShow::REPLACE_CURRENT:
        // The replaced dialog leaves the stack now; its own close notice then finds it no longer current, so
        // it is never shown again and the dialog beneath it stays hidden under the new one.
        Forget(previous);
        // Close does nothing on a dialog that is not showing, so such a one is destroyed directly
        // instead.
        if (previous->IsShowing()) previous->Close();
        else tp::Destroy(previous->gameObject());
        break;
      case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING:
        // The refused dialog was never put on the stack, so nothing else here would clean it up.
        // The caller's pointer must not be used after this.
        tp::Destroy(dialog->gameObject());
        return;
      default:  // SHOW_PREVIOUS, OVER_CURRENT and anything unknown leave it as it is
        break;
    }
  }
  current = dialog;
  // SHOW_PREVIOUS brings back a dialog that is already listed and already has its listeners;
  // adding either again would duplicate its entry and its notices.
  if (option != DialogShow::SHOW_PREVIOUS) {
    // A dialog shown again while listed moves to the top: [A, B] with A shown becomes [B, A].
    // Forget also clears current, which is why it is set once more. The listeners from its first
    // showing still hold.
    if (OnStack(dialog)) {
      Forget(dialog);
      current = dialog;
    } else {
      dialog->onDialogOpened.AddListener(tp::WhileAlive(this, &DialogController::OnOneDialogOpened));
      dialog->onDialogClosed.AddListener(tp::WhileAlive(this, &DialogController::OnOneDialogClosed));
    }
    dialogs.emplace_back(dialog);
  }
  dialog->Show();
  onDialogsOpened.Invoke();
}

void DialogController::OnOneDialogOpened(Dialog*) {}

void DialogController::OnOneDialogClosed(Dialog* dialog) {
  // Dialogs taken out by Forget end here, as do those closing beneath another one; only the close
  // of the top dialog changes the stack.
  if (!dialog || dialog != current.get()) return;
  // Cleared before the dialog beneath is shown, so ShowDialog finds no previous one to apply a
  // policy to.
  current.reset();
  dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(), [&](const auto& d) { return d.get() == dialog; }),
                dialogs.end());
  // Entries destroyed in the meantime go first, so that back() below is a living dialog. From [A,
  // B], closing B leaves [A] and A is shown again; closing A then empties the stack and raises
  // onDialogsClosed.
  DropDestroyed();
  if (dialogs.empty()) {
    onDialogsClosed.Invoke();
    return;
  }
  ShowDialog(dialogs.back().get(), DialogShow::SHOW_PREVIOUS);
}

void DialogController::OnSceneLoaded() {
  // Dialogs destroyed along with their scene do not pass through FinishClose, so the closing
  // notice is raised from here. Remembering whether there were any keeps a load without dialogs
  // silent.
  const bool hadDialogs = !dialogs.empty();
  DropDestroyed();
  if (hadDialogs && dialogs.empty()) onDialogsClosed.Invoke();
}

void DialogController::DropDestroyed() {
  dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(), [](const auto& d) { return !Alive(d); }),
                dialogs.end());
  if (!Alive(current)) current.reset();
}

void DialogController::Forget(const Dialog* dialog) {
  dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(), [&](const auto& d) { return d.get() == dialog; }),
                dialogs.end());
  if (current.get() == dialog) current.reset();
}

bool DialogController::OnStack(const Dialog* dialog) const {
  return std::any_of(dialogs.begin(), dialogs.end(), [&](const auto& d) { return d.get() == dialog; });
}

void DialogController::ShowYesNoDialog(const std::string& title, const std::string& content,
                                       std::function<void()> onYesListener, std::function<void()> onNoListenter,
                                       DialogShow option) {
  Dialog* d = GetDialog(DialogType::YesNo);
  auto* dialog = dynamic_cast<YesNoDialog*>(d);
  // A null result covers two cases: GetDialog gave nothing and has logged it, or the copy is of
  // another class and must be destroyed here.
  if (!dialog) {
    if (d) {
      tp::Log::Error("DialogController: the YesNo template is not a YesNoDialog");
      tp::Destroy(d->gameObject());
    }
    return;
  }
  // Texts and callbacks are set before ShowDialog, which can put the dialog on screen at once or,
  // under the refusing policy, hand it to destruction.
  SetTextIfAny(dialog->title, title);
  SetTextIfAny(dialog->message, content);
  dialog->onYesClick = std::move(onYesListener);
  dialog->onNoClick = std::move(onNoListenter);
  ShowDialog(dialog, option);
}

void DialogController::ShowOkDialog(const std::string& title, const std::string& content,
                                    std::function<void()> onOkListener, DialogShow option) {
  Dialog* d = GetDialog(DialogType::Ok);
  auto* dialog = dynamic_cast<OkDialog*>(d);
  if (!dialog) {
    if (d) {
      tp::Log::Error("DialogController: the Ok template is not an OkDialog");
      tp::Destroy(d->gameObject());
    }
    return;
  }
  SetTextIfAny(dialog->title, title);
  SetTextIfAny(dialog->message, content);
  dialog->onOkClick = std::move(onOkListener);
  ShowDialog(dialog, option);
}

void DialogController::CloseCurrentDialog() {
  if (Dialog* d = current.get()) d->Close();
}

void DialogController::CloseDialog(DialogType type) {
  // Looks only at the top dialog: one of this type lying deeper in the stack stays there.
  if (Dialog* d = current.get(); d && d->dialogType == type) d->Close();
}

bool DialogController::IsDialogShowing() const { return Alive(current); }

bool DialogController::IsDialogShowing(DialogType type) const {
  return Alive(current) && current->dialogType == type;
}

void DialogController::Call_LCAD() {
  if (!AdManager::instance) return;
  // Read once, so that the page report and the win report carry the same level number.
  const int played = CurrentLevelNumber();
  AdManager::instance->RunActions(AdManager::PageType::LCPage, played, 0);
  AdManager::instance->RunActions(AdManager::Actiontype::Lvl_Win, played, 0);
}

}  // namespace flow
