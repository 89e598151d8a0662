// The publisher's social networks: the one table of their names, the settings key that marks a page visited
// (and its follow reward paid) and the page's address. The order is the rotation's and never changes: the
// rotation position is stored.
#pragma once

namespace ads {

enum class SocialNetwork { Facebook = 0, Youtube = 1, Twitter = 2, Instagram = 3 };
inline constexpr int kSocialNetworkCount = 4;

struct SocialNetworkInfo {
  const char* name;     // "Facebook"; the settings key "<name>PageUrl" may hold another address
  const char* usedKey;  // "true" once the page was visited
  const char* address;
};

const SocialNetworkInfo& InfoOf(SocialNetwork network);

}  // namespace ads
