/*
 * Looks up a social network's fixed record by using its enum value as an index into a static
 * table.
 */
#include "ads/social_networks.h"

namespace ads {

const SocialNetworkInfo& InfoOf(SocialNetwork network) {
  static constexpr SocialNetworkInfo kNetworks[kSocialNetworkCount] = {
      {"Facebook", "FacebookUsed", "https://www.facebook.com/tilepath"},
      {"Youtube", "YoutubeUsed", "https://www.youtube.com/@tilepath"},
      {"Twitter", "TwitterUsed", "https://twitter.com/tilepath"},
      {"Instagram", "InstagramUsed", "https://www.instagram.com/tilepath"},
  };
  const int i = static_cast<int>(network);
  // A value outside 0 to 3, such as a cast 7, gets entry 0.
  return kNetworks[i >= 0 && i < kSocialNetworkCount ? i : 0];
}

}  // namespace ads
