// WorldItem: reads the world's unlock and frontier from the progress store.
#include "flow/screens/world_item.h"

#include <string>

#include "flow/prefs.h"
#include "flow/sound.h"
#include "platform/ui/button.h"
#include "puzzle/rules/level.h"
#include "support/c_utils.h"
#include "support/scene_index.h"

using rules::Const;
using support::CUtils;
namespace screens = support::screens;

namespace flow {

// Binds one card to the world whose number is its sibling index. Start takes that index before
// UpdateUI uses it to read the progress store, and UpdateUI caches the lock state that OnClick
// later checks.
void WorldItem::Start() {
  if (auto* button = GetComponent<tp::Button>()) button->onClick.AddListener([this] { OnClick(); });
  world = gameObject()->GetSiblingIndex();
  UpdateUI();
}

void WorldItem::UpdateUI() {
  const std::string mode = Prefs::currentMode();
  isUnlocked = Prefs::IsWorldUnlocked(mode, world);
  if (tp::GameObject* lock = lockedImage.get()) lock->SetActive(!isUnlocked);
  if (tp::CanvasGroup* group = face.get()) group->SetAlpha(isUnlocked ? 1 : kLockedAlpha);
  // A locked world counts as 0, which empties its bar; with 60 levels, an unlocked level of 12
  // fills it to 0.2.
  const int unlocked = isUnlocked ? Prefs::GetUnlockedLevel(mode, world) : 0;
  if (tp::Image* bar = progressBar.get())
    bar->SetFillAmount(static_cast<float>(unlocked) / static_cast<float>(Const::NUMLEVEL));
  if (!isUnlocked) return;
  if (tp::Text* text = progress.get()) text->SetText(std::to_string(unlocked) + "/" + std::to_string(Const::NUMLEVEL));
}

void WorldItem::OnClick() {
  if (!isUnlocked) return;
  // Stored before the scene loads, because the level buttons read the current world when they
  // start.
  Prefs::SetCurrentWorld(world);
  CUtils::LoadScene(screens::kLevelGrid, true);
  if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

}  // namespace flow
