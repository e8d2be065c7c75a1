/*
 * Answers each counter query straight from a public field, read at the moment of the call, so a
 * test can change a value between two evaluations of the same rule.
 */
#pragma once
// Counters a test sets by hand, for rules evaluated without the module.

#include <cstdint>

#include "Tarrow/Modules/CustomEventLib/ICustomEventLib.h"

class CustomEventCountersFake : public Tarrow::CustomEvents::ICustomEventLib {
public:
    // The fields are independent: setting sessions to 3 leaves dailySessions at 0.
    std::int32_t daysSinceInstallation = 0;
    std::int64_t dailySessions = 0;
    std::int64_t minutesPlayed = 0;
    std::int64_t sessions = 0;
    std::int64_t startGame = 0;
    std::int64_t endGame = 0;
    // The ratios are not worked out from the counts; each stays 0 until set.
    float interstitialRatio = 0;
    float allAdsRatio = 0;
    std::int64_t ltvMicros = 0;

    std::int32_t NumDaysSinceInstallation() override { return daysSinceInstallation; }
    std::int64_t TotalDailySessions() override { return dailySessions; }
    std::int64_t TotalMinutesPlayed() override { return minutesPlayed; }
    std::int64_t NumSessionsPlayedSinceInstallation() override { return sessions; }
    std::int64_t TotalStartGame() override { return startGame; }
    std::int64_t TotalEndGame() override { return endGame; }
    float InterstitialRatio() override { return interstitialRatio; }
    float AllAdsRatio() override { return allAdsRatio; }
    std::int64_t CumulativeLtv() override { return ltvMicros; }
};
