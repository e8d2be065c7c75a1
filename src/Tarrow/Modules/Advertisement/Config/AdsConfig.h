#pragma once
// The resolved ad configuration: the unit ids of the running platform and device class, the Amazon APS
// values and the switches, with the remote record they were resolved with. A new one has no ids, false
// flags and a default remote record; nothing changes one once made.

#include <string>

#include "Tarrow/Modules/Advertisement/Config/AdsConfigRemote.h"

namespace Tarrow::Modules::Advertisement {

struct AdsConfig {
    std::string AmazonId;
    std::string AmazonContentUrl;
    bool IsAmazonTestModeEnabled = false;
    std::string AmazonInterstitialId;
    std::string AmazonFooterId;
    bool IsRewardedVideoEnabled = false;
    bool ShowFooterOnInitialize = false;
    std::string BannerUnitId;
    std::string MrecUnitId;
    std::string InterstitialId;
    std::string RewardedId;
    // Empty: no on-demand rewarded ads.
    std::string FastRewardedId;
    AdsConfigRemote Remote;
};

}  // namespace Tarrow::Modules::Advertisement
