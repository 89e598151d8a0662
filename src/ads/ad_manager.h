// AdManager: the monetization layer's one entry point. Screens report pages and player actions to it and ask it
// for rewarded videos; it paces full-screen ads, drives the banner and the network rotation, opens the level
// pop-ups and the outside links, and runs the start-up loading screen. Every caller goes through `instance`
// and skips the call while no manager exists.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_configs.h"
#include "ads/ad_types.h"
#include "ads/social_networks.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "support/popup_page.h"
#include "support/scene_index.h"

namespace ads {

class AdControllerLink;

// The framework settings (publisher, feed, reward amounts) are the manager's own fields, read from the file.
class AdManager : public tp::Component, public AdManagerSettings {
 public:
  using PageType = ads::PageType;
  using Actiontype = ads::Actiontype;
  using RewardType = ads::RewardType;
  using RewardDescType = ads::RewardDescType;
  using GameCategory = ads::GameCategory;
  using e_publisher = ads::e_publisher;
  // Told whether the player earned the reward.
  using RewardVideoCallback = std::function<void(bool rewarded)>;

  static inline tp::InstanceRef<AdManager> instance;

  static constexpr const char* kNoVideoToast = "No video ready yet. Try again soon";
  static constexpr const char* kAdBreakToast = "Reward Ad not available at this time";
  // After the amount of a grant, in the toast that announces it.
  static constexpr const char* kRubiesAddedSuffix = " rubies added successfully";

  // ---- configuration ----------------------------------------------------------------------------------------
  // Read when the manager becomes active; empty: <assets>/config/ad_configs.json.
  std::string configPath;
  Ad_Configs M_Ad_Configs;

  // ---- start-up (set by the layout) ---------------------------------------------------------------------------
  tp::Handle<tp::GameObject> Loading;
  tp::Handle<tp::Text> LoadingTxt;
  tp::Handle<tp::Image> LoadingBar;  // filled: its fill amount shows the progress
  // The cross-promotion pictures; an absent one switches its promotion off.
  tp::SpritePtr MenuAdTexture, ExitAdTexture;
  std::vector<tp::SpritePtr> MgImgList;
  int firstSceneIndex = support::screens::kHome;

  int SessionCount = 0;
  bool IsMenuLoaded = false;
  bool IsMenuAdShown = false;
  bool IsForceHideBannerAd = false;
  bool IsLaunchAdChecked = false;
  float DummyLoadingvalue = 0;
  float DummyLoadingPercentage = 0;
  float FinalLoadingPercentage = 0;

  // ---- rotation and pacing -----------------------------------------------------------------------------------
  // Filled in by the game: how many levels the player has finished (passed or skipped). Unset, the framework
  // knows no progress and holds no full-screen ad back for it.
  std::function<int()> levelsFinished;
  // Engine time at which the last rewarded video went off the screen; set to minus AdDelay at start-up.
  double LastRewardedVideoEndTime = 0;
  int AdIndexAtRAdsList = -1;
  int AdIndexAtVideoRAdsList = -1;
  int AdIndexAtBannerAdsList = -1;
  bool IsShowBannerAd = false;
  bool RequestRwdFirstTime = false;
  int PageNavigateCount = 0;
  // The one pending reward callback.
  RewardVideoCallback RewardSuccessEvent;

  // ---- life cycle --------------------------------------------------------------------------------------------
  void Awake() override;
  // This game's feed address (publisher and category) into M_Ad_Configs.MenuAdUrl.
  void ChooseFeedAddress();
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Reads the configuration file into M_Ad_Configs and the settings above; a broken file is reported in one
  // line and leaves the construction defaults in place. Returns false then.
  bool ReadConfigFile();

  // ---- start-up and scene loading ----------------------------------------------------------------------------
  // Loads the first game scene unless that was already requested (the welcome gift's closing calls it).
  virtual void LoadFirstScene();
  void OpenMenuScene(float waitTime);
  void OnSceneLoaded(int buildIndex);
  void CallForLaunchAd();
  // Clears the menu flags of the session.
  void InitValues();
  // The loading label and bar show `progress` (0..1).
  void ShowLoadingProgress(float progress);
  virtual void ShowToast(const std::string& message);

  // ---- page actions and pacing -------------------------------------------------------------------------------
  virtual void RunActions(PageType currentPage, int lvlNo, int score);
  virtual void RunActions(Actiontype currentAction, int lvlNo, int score);
  void ShowAd();
  // Why a full-screen ad may not open now, whatever the delay since the last one: a new player who has not
  // finished LevelsBeforeFullScreenAds levels, or a rewarded video that ended less than AdDelay ago. Empty
  // when nothing holds it back.
  std::string FullScreenHold() const;
  // The rewarded video on screen went away (watched or closed early).
  void OnRewardedVideoEnded();
  void RequestAd();
  void CheckNShowBannerAd();
  // Whether a banner is on its way to a screen that reports `page` (none: the page reported last): the page is
  // configured for a banner, a network serves banners, and one is loaded or can still come (the device is
  // online and the last load did not end without a fill). Screens hold its room from their first frame.
  bool BannerExpected(std::optional<PageType> page) const;
  void Request_Banner_Ad();
  void hideBannerAd();
  void SetInitialAdIndex();
  void SetDefaultValues();
  void setNextInterstitialAdIndex();
  void setNextVideoAdIndex();
  void SetBannerAdIndex();
  bool CheckAndDisplayRateNSharePopUp(int lvlNo);
  void CheckAndDisplayLCpopUp(int lvlNo);
  void CheckAndDisplayLFpopUp(int lvlNo);
  static bool isWifi_OR_Data_Availble();

  // ---- outside links -----------------------------------------------------------------------------------------
  // Opens the network's page; its follow reward is paid once.
  void SocialFollow(ads::SocialNetwork network, int rewardCoins);
  void YoutubeSubscribe(int rewardCoins);
  void TwitterFollow(int rewardCoins);
  void FBLike(int rewardCoins);
  void InstagramFollow(int rewardCoins);
  void ShowMoreGames();
  virtual void PrivayPolicyClick();
  void ShowRatePopUp();
  void ShowSharePopUp();
  void ShowSocialBtns();
  void HideSocialBtns();

  // Entry points pages and buttons call that have nothing to do in this game (no sign-in service, leaderboards,
  // achievements or particle camera here).
  void CheckGoogleSignIn() {}
  void FacebookShare(int /*rewardCoins*/) {}
  void ShowLeaderBoards() {}
  void ShowAchievements() {}
  void SubmitScore(int /*score*/) {}
  void UnlockAchievements(int /*lvlNo*/) {}
  void EnableParticlesCamera() {}
  void DisableParticlesCamera() {}
  void SetInterstitalAdInpages() {}
  void SetBannerAdInpages() {}
  void CheckNDisplayReopenPopups() {}

  // ---- rewarded videos ---------------------------------------------------------------------------------------
  virtual void ShowRewardVideoWithCallback(RewardVideoCallback callback);
  void RequestRewardVideo();
  // Runs the pending callback once with `isRewarded` (a throwing callback is logged) and clears it.
  void VideoWatchedSuccessfully(bool isRewarded);
  void AddCoinsWithDelay(float waitTime, int coins, RewardDescType typeofDesc);

  // The publisher's pages (fixed addresses of this build).
  static constexpr const char* kPrivacyPolicyUrl = "https://tilepath.org/privacy";
  static constexpr const char* kDeveloperPageUrl = "market://dev?id=Orchardly+Games";
  static constexpr const char* kCopperleafDeveloperPageUrl = "market://dev?id=Copperleaf+Studio";

 private:
  static AdControllerLink* Controller();
  tp::Sequence LoadSceneSequence();
  tp::Sequence OpenMenuSceneSequence(float waitTime);
  void SocialLink(const char* url, const char* usedKey, int rewardCoins);

  // Opens the registered page named `name`, or says that the current screen has none.
  static void OpenPage(support::PageName name);
  // The network code at `index` of `list`, or 0 (no network) when the index is outside it.
  static int CodeAt(const std::vector<int>& list, int index);

  int sceneListener_ = 0;
  int openMenuRoutine_ = 0;  // the running scene-opening sequence; a newer one replaces it
  bool loadingScene_ = false;
  // While Start asks for the first scene: the loading screen is on screen already, drawn in the first frame.
  bool loadingOnScreen_ = false;
};

}  // namespace ads
