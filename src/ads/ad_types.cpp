// Names of the monetization enumerations, both ways.
#include "ads/ad_types.h"

#include <array>

namespace ads {
namespace {

// Translates the enumerations to names and back through one table per enumeration. A value is the
// index of its name, so Name is a bounds-checked lookup and the ...Named functions search the same
// table and return the index found. Table order must therefore match the enum numbers; the empty
// string at index 8 keeps "Loading" at 9.
constexpr std::array<std::string_view, kPageSlots> kPageNames = {
    "Menu", "LvlSelection", "Upgrade", "InGame", "LCPage", "LFPage", "Pause", "Settings", "", "Loading"};
constexpr std::array<std::string_view, kActionCount> kActionNames = {
    "Launch_Ad", "Menu_Play", "LvlSelection_Play", "Upgrade_Play", "Lvl_Win",
    "Lvl_Fail",  "Pause_Home", "Pause_Click",      "LC_Next"};
constexpr std::array<std::string_view, 8> kCategoryNames = {"Driving", "Simulation", "Action", "Racing",
                                                            "Casual",  "Tapping",    "Match3", "Other"};
constexpr std::array<std::string_view, 3> kPublisherNames = {"Orchardly", "Brightvale", "Copperleaf"};

// A negative value turns into a huge size_t in the cast, so the one comparison rejects both ends
// of the range.
template <class E, size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, E value) {
  const auto i = static_cast<size_t>(value);
  return i < N ? names[i] : std::string_view{};
}

template <class E, size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name) {
  // Without this check an empty name would match the blank page slot and come back as page 8,
  // which has no enumerator.
  if (name.empty()) return std::nullopt;
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  // Matching is exact and case-sensitive: "Menu" gives PageType 0, "menu" gives nothing.
  return std::nullopt;
}

}  // namespace

std::string_view Name(PageType page) { return NameIn(kPageNames, page); }
std::string_view Name(Actiontype action) { return NameIn(kActionNames, action); }
std::string_view Name(GameCategory category) { return NameIn(kCategoryNames, category); }
std::string_view Name(e_publisher publisher) { return NameIn(kPublisherNames, publisher); }

std::optional<PageType> PageTypeNamed(std::string_view name) { return Find<PageType>(kPageNames, name); }
std::optional<Actiontype> ActiontypeNamed(std::string_view name) { return Find<Actiontype>(kActionNames, name); }
std::optional<GameCategory> GameCategoryNamed(std::string_view name) {
  return Find<GameCategory>(kCategoryNames, name);
}
std::optional<e_publisher> PublisherNamed(std::string_view name) { return Find<e_publisher>(kPublisherNames, name); }

}  // namespace ads
