#pragma once
// The ads page's interstitial tab: a show past the probability test, statistics, events, id and bans.

#include <string>

#include "Tarrow/Modules/Advertisement/DebugPages/AAdsDebugPageData.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

class InterstitialAdDebugPageData : public AAdsDebugPageData {
public:
    // Above any draw, so only the other pacing gates can hold the ad back.
    static constexpr float ShowProbability = 100;

    using AAdsDebugPageData::AAdsDebugPageData;

    std::string Name() const override { return "Interstitial"; }
    void PopulatePage() override;
    std::string CommonlyNeededInfo() override;
};

}  // namespace Tarrow::Modules::Advertisement::DebugPages
