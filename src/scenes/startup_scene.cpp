// The start-up scene's layout: the framework object (made once per run, kept across scene loads) with its
// pop-up pages, and the loading screen: title motif, product name, a progress bar and "Loading N%".
#include "scenes/startup_scene.h"

#include "ads/ad_controller.h"
#include "ads/ad_manager.h"
#include "ads/firebase_controller.h"
#include "ads/callbacks_controller.h"
#include "ads/full_screen_controller.h"
#include "ads/toast_handler.h"
#include "flow/currency/currency_controller.h"
#include "flow/development_only.h"
#include "flow/finished_levels.h"
#include "flow/screens/game_master.h"
#include "platform/engine/engine.h"
#include "platform/services/os.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/resources.h"
#include "scenes/game_master_prefab.h"
#include "scenes/menu_parts.h"
#include "scenes/retention_prefabs.h"
#include "support/c_utils.h"
#include "support/scene_index.h"

using support::CUtils;
using ads::AdController;
using ads::AdManager;
using ads::CallbacksController;
using ads::FirebaseController;
using ads::FullScreenController;
using ads::ToastHandler;
using flow::CurrencyController;
using flow::DevelopmentOnly;
using flow::FinishedLevels;
using flow::GameMaster;
namespace screens = support::screens;

namespace scenes {
namespace {

constexpr const char* kPromotionPicture = "ui/promo_sample";
// The more-games tiles, in the order of the configuration's MgImgLinkList and MgLinkToList.
constexpr const char* kMoreGamesPictures[] = {"ui/promo_mg_garden", "ui/promo_mg_marbles", "ui/promo_mg_stars"};

tp::GameObject* MakeLoadingScreen(tp::GameObject* canvas, AdManager& manager) {
  tp::GameObject* loading = layout::Node(canvas, "Loading", menu::kCanvas);
  layout::Picture(loading, "Background", "ui/background", menu::kCanvas);
  layout::Picture(loading, "Motif", "ui/title_motif_loading", {560, 560}, {0, 160});
  layout::Label(loading, "Title", tp::services::Os::ProductName(), 120, {680, 160}, {0, 160}, true);
  layout::Label(loading, "Tagline", "Join the start to the goal", 34, {680, 60}, {0, 30}, false,
                tp::Text::HAlign::Center, tp::theme::kTextMuted);
  tp::Image* track = layout::Picture(loading, "LoadingTrack", "ui/progress_bg", {440, 28}, {0, -300}, true);
  tp::Image* fill = layout::Picture(track->gameObject(), "LoadingBar", "ui/progress_fill", {440, 28});
  fill->SetType(tp::Image::Type::Filled);
  fill->SetFillMethod(tp::Image::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  tp::Text* label = layout::Label(loading, "LoadingTxt", "Loading 0%", 34, {440, 56}, {0, -356}, true);
  manager.Loading = loading;
  manager.LoadingBar = fill;
  manager.LoadingTxt = label;
  return loading;
}

void MakeToast(tp::GameObject* canvas, ToastHandler& handler) {
  tp::GameObject* toast = layout::Node(canvas, "FrameworkToast", {640, 80}, {0, -420});
  toast->AddComponent<tp::CanvasGroup>()->SetBlocksRaycasts(false);
  layout::Picture(toast, "Background", "ui/toast_bg", {640, 80}, {}, true);
  handler.text = layout::Label(toast, "Message", "", 28, {600, 72}, {0, 2});
  handler.toast = toast;
}

// Goes on to the home screen (scene 0 loaded again while the framework runs).
class GoHome : public tp::Component {
 public:
  void Start() override { CUtils::LoadScene(screens::kHome, true); }
};

void BuildStartup(tp::GameObject& root) {
  GameMaster::Ensure(prefabs::MakeGameMaster);
  menu::MakeCanvas(root);
  tp::Engine* engine = tp::Engine::current();
  if (!engine) return;
  if (AdManager::instance) {
    // Back at the start with the framework running: it loads nothing again, so go on to the home screen.
    root.AddComponent<GoHome>();
    return;
  }
  MakeFramework(&engine->persistentRoot());
}

}  // namespace

tp::GameObject* MakeFramework(tp::GameObject* parent) {
  tp::GameObject* framework = parent->CreateChild("Framework");
  framework->SetActive(false);  // wired completely before anything wakes
  tp::GameObject* canvas = layout::Node(framework, "Canvas", menu::kCanvas);
  auto* manager = framework->AddComponent<AdManager>();
  manager->firstSceneIndex = screens::kHome;
  manager->levelsFinished = FinishedLevels;
  MakeLoadingScreen(canvas, *manager);
  // The framework's pop-ups over the loading screen and every later screen; the welcome gift first.
  prefabs::AddFrameworkPages(canvas);
  // The sample cross-promotion: the publisher's games, drawn by the art tool; their links are in the ad
  // configuration.
  const tp::SpritePtr promotion = tp::Resources::LoadSprite(kPromotionPicture);
  manager->MenuAdTexture = promotion;
  manager->ExitAdTexture = promotion;
  // A picture that fails to load stays as an empty entry, so the rest keep their links.
  manager->MgImgList.clear();
  for (const char* picture : kMoreGamesPictures) manager->MgImgList.push_back(tp::Resources::LoadSprite(picture));
  framework->AddComponent<AdController>();
  framework->AddComponent<FirebaseController>();
  auto* callbacks = framework->AddComponent<CallbacksController>();
  callbacks->creditCoins = [](int coins) { CurrencyController::CreditBalance(coins); };
  MakeToast(canvas, *framework->AddComponent<ToastHandler>());
  auto* fullScreen = framework->AddComponent<FullScreenController>();
#ifdef __ANDROID__
  fullScreen->immersiveDisplay = true;
#endif
  (void)fullScreen;
  framework->AddComponent<DevelopmentOnly>();
  framework->SetActive(true);
  return framework;
}

void RegisterStartupScene(tp::SceneManager& scenes) { scenes.Register(screens::kStartup, "Startup", BuildStartup); }

}  // namespace scenes
