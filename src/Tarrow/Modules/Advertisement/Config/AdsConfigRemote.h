/*
 * Pairs a plain data record with the JsonContract that lists its fields for reading and writing as
 * JSON. The defaults sit on the fields themselves, so a default-made record is already usable, and
 * AdsConfigBuilder relies on that when the remote value is absent or fails to read. The record
 * checks nothing: ranges are left to whoever uses the numbers.
 */
#pragma once
// The remote value "AdsConfig": interstitial pacing, per-moment probabilities, interstitial unit-id
// overrides and the two banner switches. Member names are the JSON names; a missing member keeps its
// default, so a record read from "{}" equals a default one.

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialShowEvent.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::Modules::Advertisement {

struct AdsConfigRemote {
    // Starting value for just two moments, a new game and the end of a game before its results;
    // the other six start at 0 and need a remote value to become likely.
    static constexpr float DEFAULT_INTERSTITIAL_PROBABILITY = 0.8f;
    // AdsConfigBuilder reads the record under this key and names it in its log line; changing it
    // makes the builder look for a different remote value.
    static constexpr const char* RemoteKey = "AdsConfig";

    int MinDaysSinceInstall = 0;
    int MinGamesStartedSinceInstall = 0;
    int MinAppLaunchesSinceInstall = 0;
    // Fractions of a second are possible here, unlike the whole-number counts above.
    float MinSecondsBetweenInterstitials = 10;
    float NewGameInterstitialProbability = DEFAULT_INTERSTITIAL_PROBABILITY;
    float EndGameBeforeResultsInterstitialProbability = DEFAULT_INTERSTITIAL_PROBABILITY;
    float EndGameAfterResultsInterstitialProbability = 0;
    float EndRoundBeforeResultsInterstitialProbability = 0;
    float EndRoundAfterResultsInterstitialProbability = 0;
    float CloseMenuInterstitialProbability = 0;
    float BackToMainMenuInterstitialProbability = 0;
    float BackFromBackgroundInterstitialProbability = 0;
    // A JSON null reads as absent.
    std::optional<std::map<std::string, int>> InterstitialEvents = std::map<std::string, int>{};
    // Starts as an empty map, while a JSON null leaves none at all; the lookup by name gives no
    // value in both cases. These entries are apart from the eight fields above: a "NewGame" key
    // here does not change NewGameInterstitialProbability.
    std::optional<std::map<std::string, float>> InterstitialProbabilities = std::map<std::string, float>{};
    // Unset by default. AdsConfigBuilder puts one of these three in place of the declination's
    // interstitial id, and only when it has text.
    std::optional<std::string> AndroidInterstitialAdUnit;
    std::optional<std::string> IPhoneInterstitialAdUnit;
    std::optional<std::string> IPadInterstitialAdUnit;
    // Both start as true, so a remote record has to say false to turn one off.
    bool ShowBanners = true;
    bool ShowMrec = true;

    // 0 for a moment outside the eight named ones.
    float GetInterstitialProbability(Wrappers::InterstitialShowEvent showEvent) const;
    // None when the map is absent or has no entry of that name (not 0).
    std::optional<float> GetInterstitialProbability(const std::string& event) const;
};

}  // namespace Tarrow::Modules::Advertisement

namespace Tarrow {

// Stands after the struct because pointers to its members need the complete type, and in namespace
// Tarrow because a specialization has to be declared in a namespace that encloses its template.
template <>
struct JsonContract<Modules::Advertisement::AdsConfigRemote> {
    using R = Modules::Advertisement::AdsConfigRemote;
    // Each entry ties a JSON name to a pointer to member, so one list serves any record. A field
    // added to the struct needs an entry here too; without one it is not part of the contract and
    // stays at its default. Changing a name string changes which JSON member is read.
    static constexpr auto Members() {
        return std::make_tuple(
            JsonField("MinDaysSinceInstall", &R::MinDaysSinceInstall),
            JsonField("MinGamesStartedSinceInstall", &R::MinGamesStartedSinceInstall),
            JsonField("MinAppLaunchesSinceInstall", &R::MinAppLaunchesSinceInstall),
            JsonField("MinSecondsBetweenInterstitials", &R::MinSecondsBetweenInterstitials),
            JsonField("NewGameInterstitialProbability", &R::NewGameInterstitialProbability),
            JsonField("EndGameBeforeResultsInterstitialProbability",
                      &R::EndGameBeforeResultsInterstitialProbability),
            JsonField("EndGameAfterResultsInterstitialProbability",
                      &R::EndGameAfterResultsInterstitialProbability),
            JsonField("EndRoundBeforeResultsInterstitialProbability",
                      &R::EndRoundBeforeResultsInterstitialProbability),
            JsonField("EndRoundAfterResultsInterstitialProbability",
                      &R::EndRoundAfterResultsInterstitialProbability),
            JsonField("CloseMenuInterstitialProbability", &R::CloseMenuInterstitialProbability),
            JsonField("BackToMainMenuInterstitialProbability", &R::BackToMainMenuInterstitialProbability),
            JsonField("BackFromBackgroundInterstitialProbability",
                      &R::BackFromBackgroundInterstitialProbability),
            JsonField("InterstitialEvents", &R::InterstitialEvents),
            JsonField("InterstitialProbabilities", &R::InterstitialProbabilities),
            JsonField("AndroidInterstitialAdUnit", &R::AndroidInterstitialAdUnit),
            JsonField("IPhoneInterstitialAdUnit", &R::IPhoneInterstitialAdUnit),
            JsonField("IPadInterstitialAdUnit", &R::IPadInterstitialAdUnit),
            JsonField("ShowBanners", &R::ShowBanners), JsonField("ShowMrec", &R::ShowMrec));
    }
};

}  // namespace Tarrow
