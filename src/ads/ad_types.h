// The monetization layer's shared enumerations; their numbers are stored in the ad configuration and used as
// array indexes, so they never change.
#pragma once

#include <optional>
#include <string_view>

namespace ads {

// The screen whose page actions run. Value 8 has no page in this game.
enum class PageType { Menu = 0, LvlSelection = 1, Upgrade = 2, InGame = 3, LCPage = 4, LFPage = 5, Pause = 6,
                      Settings = 7, Loading = 9 };
// The player action after which a full-screen ad may show.
enum class Actiontype { Launch_Ad = 0, Menu_Play = 1, LvlSelection_Play = 2, Upgrade_Play = 3, Lvl_Win = 4,
                        Lvl_Fail = 5, Pause_Home = 6, Pause_Click = 7, LC_Next = 8 };
// What a coin grant is for.
enum class RewardType { WelcomeGift = 0, Coins = 1, DoubleCoins = 2, Resume = 3, WatchVideoAgain = 4, Gift = 5 };
// Why coins are granted.
enum class RewardDescType { WelcomeGift = 0, WatchVideo = 1, Sharing = 2, Rating = 3, Notification = 4, Gift = 5,
                            Other = 6 };
enum class GameCategory { Driving = 0, Simulation = 1, Action = 2, Racing = 3, Casual = 4, Tapping = 5, Match3 = 6,
                          Other = 7 };
enum class e_publisher { Orchardly = 0, Brightvale = 1, Copperleaf = 2 };

inline constexpr int kActionCount = 9;  // Launch_Ad .. LC_Next
inline constexpr int kPageSlots = 10;   // Menu .. Loading, with the unused slot 8

// Names as they appear in the log and the configuration file; "" for a value with no name.
std::string_view Name(PageType page);
std::string_view Name(Actiontype action);
std::string_view Name(GameCategory category);
std::string_view Name(e_publisher publisher);

// The value with this name, if any.
std::optional<PageType> PageTypeNamed(std::string_view name);
std::optional<Actiontype> ActiontypeNamed(std::string_view name);
std::optional<GameCategory> GameCategoryNamed(std::string_view name);
std::optional<e_publisher> PublisherNamed(std::string_view name);

}  // namespace ads
