#pragma once
// The rewarded-video wrapper of a build without an ad network: it never has a video, so the game's
// offers fall back to their no-video notice.
#include "Tarrow/Adapters/IRewardedAd.h"

namespace HeartsApp {

class NoVideoRewardedAd final : public Tarrow::IRewardedAd {
public:
    bool IsAvailable() const override { return false; }
    bool Show(RewardedActions /*actions*/) override { return false; }
};

}  // namespace HeartsApp
