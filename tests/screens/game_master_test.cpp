// The persistent GameMaster: made once by whichever comes first (the start-up scene or a screen controller),
// kept over every scene load, a later copy switching itself off; and the banner room of BaseController.
#include "flow/music.h"
#include "flow/screens/base_controller.h"
#include "flow/screens/game_master.h"
#include "flow/sound.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/services/ads_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "scenes/game_master_prefab.h"
#include "support/scene_index.h"
#include "support/screen_fader.h"
#include "screens_fixture.h"

using support::ScreenFader;
using flow::BaseController;
using flow::GameMaster;
using flow::Music;
using flow::Sound;
namespace prefabs = scenes::prefabs;
namespace screens = support::screens;

namespace screens_test {
namespace {

// Counts the direct children of the persistent root. Objects already marked for destruction are
// left out, but inactive ones still count, so a copy that merely switched itself off would show up
// here.
int GameMasters(tp::GameObject& persistent) {
  int n = 0;
  for (const auto& child : persistent.children())
    if (child->GetComponent<GameMaster>() && !child->pendingDestroy()) ++n;
  return n;
}

TEST_F(ScreensTest, OneGameMasterCarriesTheFaderAndPlayersThroughEveryScreen) {
  tp::GameObject& persistent = game_->engine().persistentRoot();
  // The address is taken once and compared after each scene load, so a master that was destroyed
  // and made again would fail even though the count stayed at 1. Home comes twice in the list to
  // cover a return to a screen already seen.
  GameMaster* master = GameMaster::instance.get();
  ASSERT_NE(master, nullptr) << "made by the start-up scene";
  for (int scene : {screens::kHome, screens::kWorldList, screens::kLevelGrid, screens::kGame, screens::kHome}) {
    Open(scene);
    EXPECT_EQ(GameMasters(persistent), 1) << "scene " << scene;
    EXPECT_EQ(GameMaster::instance.get(), master);
    // The three instances have different types, so they are cast to their common base to share one
    // loop. Each must hang directly under the master, since that is what carries them over a scene
    // load.
    for (tp::Component* c : {static_cast<tp::Component*>(ScreenFader::instance.get()),
                             static_cast<tp::Component*>(Music::instance.get()),
                             static_cast<tp::Component*>(Sound::instance.get())}) {
      ASSERT_NE(c, nullptr) << "scene " << scene;
      EXPECT_EQ(c->gameObject()->parent(), master->gameObject());
    }
  }
}

TEST(GameMasterTest, AScreenMakesItWhenMissingAndALaterCopySwitchesItselfOff) {
  tp::Engine engine;
  tp::GameObject* screen = engine.persistentRoot().CreateChild("Screen");
  auto* controller = screen->AddComponent<BaseController>();
  // Fields are set after AddComponent here, so the activation step is run by hand as a scene would.
  controller->gameMaster = prefabs::MakeGameMaster;
  // With no master in the engine yet, this call has to make one through the gameMaster factory.
  // The pointers read next are the reference for the checks on the copy.
  controller->Awake();
  GameMaster* first = GameMaster::instance.get();
  ASSERT_NE(first, nullptr);
  Music* music = Music::instance.get();

  // The copy is built straight from the prefab, past the check a screen makes before it creates
  // one. It must be inactive as soon as Instantiate returns, with no frame in between, and both
  // instances must still point at the first set.
  tp::GameObject* copy = tp::Instantiate(prefabs::MakeGameMaster, &engine.persistentRoot());
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(GameMaster::instance.get(), first);
  EXPECT_EQ(Music::instance.get(), music) << "the copy's player never published itself";
  // After one frame the copy must be gone or marked for destruction, because the count does not
  // look at whether an object is active.
  engine.StepFrames(1);
  EXPECT_EQ(GameMasters(engine.persistentRoot()), 1);
  EXPECT_EQ(Music::instance.get(), music);

  controller->Awake();  // one exists: nothing more is made
  engine.StepFrames(1);
  EXPECT_EQ(GameMasters(engine.persistentRoot()), 1);
}

// The window and the canvas are both 720 by 1280, so one pixel is one canvas unit. A 100 unit
// banner leaves 1280 - 100 = 1180, a scale of 1180 / 1280 = 0.921875, and the centre rises by half
// the loss, to y = 50. The edges are then 50 - 590 = -540 and 50 + 590 = 640.
TEST(GameMasterTest, ABannerLiftsTheLowerEdgeOfTheAffectedAreaAndItsHidingRestoresIt) {
  tp::Engine engine;
  tp::Camera::main().SetWindowSize(720, 1280);
  tp::GameObject* canvas = engine.persistentRoot().CreateChild("Canvas");
  canvas->SetSize({720, 1280});
  tp::GameObject* area = canvas->CreateChild("Area");
  area->SetSize({720, 1280});
  auto* controller = canvas->AddComponent<BaseController>();
  controller->canvasRt = canvas;
  controller->affectedByAd = area;

  // A hide notice with no lift before it must leave the area at its full scale.
  controller->OnBannerChanged(false);
  EXPECT_EQ(area->localScale().y, 1);
  BaseController::screenDpi = 320;  // 50 dp = 100 pixels = 100 canvas units at this window size
  controller->OnBannerChanged(true);
  controller->OnBannerChanged(true);  // a second notice lifts no further
  // screenDpi is static and would carry 320 into later tests. The hide further down therefore runs
  // at another density than the lift, and must still bring back exactly scale 1 and y 0.
  BaseController::screenDpi = 160;
  const float drawnHeight = area->size().y * area->localScale().y;
  EXPECT_FLOAT_EQ(drawnHeight, 1180);
  EXPECT_FLOAT_EQ(area->localPosition().y - drawnHeight / 2, -640 + 100) << "lower edge";
  EXPECT_FLOAT_EQ(area->localPosition().y + drawnHeight / 2, 640) << "the upper edge stays";
  EXPECT_FLOAT_EQ(area->localPosition().x, 0) << "centred";
  controller->OnBannerChanged(false);
  EXPECT_EQ(area->localScale().y, 1);
  EXPECT_EQ(area->localPosition().y, 0);
}

TEST(GameMasterTest, AScreenMakesRoomWhileTheBannerShowsAndTakesItBackWhenItHides) {
  tp::services::MobileAds::Reset();
  tp::Engine engine;
  tp::Camera::main().SetWindowSize(720, 1280);
  tp::GameObject* canvas = engine.persistentRoot().CreateChild("Canvas");
  canvas->SetSize({720, 1280});
  tp::GameObject* area = canvas->CreateChild("Area");
  area->SetSize({720, 1280});
  // The canvas is switched off while the controller is added, so that canvasRt and affectedByAd
  // are filled in before the controller is activated. Switching it on again then does what the
  // earlier test did by calling Awake by hand.
  canvas->SetActive(false);
  auto* controller = canvas->AddComponent<BaseController>();
  controller->canvasRt = canvas;
  controller->affectedByAd = area;
  canvas->SetActive(true);
  tp::services::BannerView banner("banner-unit", tp::services::AdSize::Banner(), tp::services::AdPosition::Bottom);
  banner.LoadAd();
  engine.StepSeconds(1);  // the stand-in network's load time
  ASSERT_TRUE(banner.IsLoaded());
  EXPECT_FALSE(controller->bannerLifted()) << "a loaded banner that is not shown takes no room";
  // No frame is stepped between Show or Hide and the checks: with no finger down, the screen has
  // to follow the banner within the call itself.
  banner.Show();
  EXPECT_TRUE(controller->bannerLifted());
  EXPECT_LT(area->localScale().y, 1);
  banner.Hide();
  EXPECT_FALSE(controller->bannerLifted());
  EXPECT_EQ(area->localScale().y, 1);
  // The ad state is shared by the whole process, so it is cleared at both ends of the test and
  // nothing of this banner reaches the next one.
  tp::services::MobileAds::Reset();
}

TEST(GameMasterTest, ABannerThatShowsWhileAFingerIsDownMakesItsRoomOnlyOnceTheFingerIsUp) {
  tp::services::MobileAds::Reset();
  tp::Input::Reset();
  tp::Engine engine;
  tp::EventSystem::Install(engine);
  tp::Camera::main().SetWindowSize(720, 1280);
  tp::GameObject* canvas = engine.persistentRoot().CreateChild("Canvas");
  canvas->SetSize({720, 1280});
  tp::GameObject* area = canvas->CreateChild("Area");
  area->SetSize({720, 1280});
  // A low, flat button just above the banner's strip: the lift moves it clear of the point pressed.
  tp::GameObject* low = area->CreateChild("Low");
  // The button spans y from -520 to -480. At a density of 160 the banner takes 50 units, the scale
  // becomes 1230 / 1280 = 0.961 and the area's centre 25, which puts the button at about -475 to
  // -436. A release at -500 would then miss it, so a lift during the press would lose the click.
  low->SetLocalPosition({0, -500, 0});
  low->SetSize({300, 40});
  low->AddComponent<tp::Image>();
  int clicks = 0;
  low->AddComponent<tp::Button>()->onClick.AddListener([&] { ++clicks; });
  auto* controller = canvas->AddComponent<BaseController>();
  controller->canvasRt = canvas;
  controller->affectedByAd = area;
  tp::services::BannerView banner("banner-unit", tp::services::AdSize::Banner(), tp::services::AdPosition::Bottom);
  banner.LoadAd();
  engine.StepSeconds(1);
  ASSERT_TRUE(banner.IsLoaded());

  // Feeds one event at a fixed canvas point, the button's centre before any lift, and steps a
  // frame so that it is handled. Press and release share the point, as with a finger that does not
  // move.
  auto pointer = [&](tp::InputEvent::Type type) {
    tp::InputEvent e;
    e.type = type;
    e.screen = tp::Camera::main().CanvasToScreen({0, -500});
    tp::Input::Feed(e);
    engine.Step();
  };
  pointer(tp::InputEvent::Type::PointerDown);
  banner.Show();  // it loaded while the player was already pressing
  EXPECT_FALSE(controller->bannerLifted()) << "the screen stays under the finger";
  // A whole frame passes with the finger held, so a lift that was merely put off to the next frame
  // would move the button before the release and cost the click.
  engine.Step();
  pointer(tp::InputEvent::Type::PointerUp);
  EXPECT_EQ(clicks, 1) << "the tap lands on what it pressed";
  EXPECT_TRUE(controller->bannerLifted()) << "the room is made once the finger is up";

  banner.Hide();  // nothing pressed: at once
  EXPECT_FALSE(controller->bannerLifted());
  tp::services::MobileAds::Reset();
  tp::Input::Reset();
}

}  // namespace
}  // namespace screens_test
