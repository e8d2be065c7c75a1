#pragma once
// The engagement counters, as rules and the ad pacing read them.

#include <cstdint>

namespace Tarrow::CustomEvents {

class ICustomEventLib {
public:
    virtual ~ICustomEventLib() = default;
    virtual std::int32_t NumDaysSinceInstallation() = 0;
    virtual std::int64_t TotalDailySessions() = 0;
    virtual std::int64_t TotalMinutesPlayed() = 0;
    virtual std::int64_t NumSessionsPlayedSinceInstallation() = 0;
    virtual std::int64_t TotalStartGame() = 0;
    virtual std::int64_t TotalEndGame() = 0;
    virtual float InterstitialRatio() = 0;
    virtual float AllAdsRatio() = 0;
    // Ad revenue in micros.
    virtual std::int64_t CumulativeLtv() = 0;
};

}  // namespace Tarrow::CustomEvents
