#pragma once
// Per ad kind, how often the game wanted an ad (desired impressions) and how often one showed, and the
// ad revenue of the installation in micros. Every change is stored at once in the keyed store. An
// earlier version kept the counts in two files in the data folder: a file found there is imported once
// and removed. Neither an unreadable file nor an unreadable stored record costs the other its counts:
// a file that reads in no form is moved aside to "<file>_corrupt" and the stored record read instead;
// a stored record that reads in no form is copied to "<key>_corrupt" and the counts start from zero.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/Advertisement/Stats/DictionaryOfQVAdTypeInt.h"

namespace Tarrow::Modules::Advertisement {

class AdsStats {
public:
    static constexpr std::string_view DesiredImpressionsPrefs = "desired_impressions_data";
    static constexpr std::string_view ImpressionsPrefs = "impressions_data";
    static constexpr std::string_view CumulativeLtvKey = "cumulative_ltv";
    static constexpr std::string_view DesiredImpressionsFile = "desiredImpressionsData.json";
    static constexpr std::string_view ImpressionsFile = "impressionsData.json";

    // The legacy files in the persistent data folder.
    static std::string DesiredImpressionsPath();
    static std::string ImpressionsPath();

    // With shouldRegisterEvents the counts follow the hub's ad events until this object goes.
    explicit AdsStats(bool shouldRegisterEvents, EventManager& events = EventManager::Instance());
    ~AdsStats();
    AdsStats(const AdsStats&) = delete;
    AdsStats& operator=(const AdsStats&) = delete;

    void RegisterDesiredImpressionOfAdType(QVAdType type);
    void RegisterImpressionOfAdType(QVAdType type);

    float GetSuccessShowRatioOfAdType(QVAdType type) const;
    float GetSuccessShowRatioOfAllAds() const;
    int GetTotalDesiredImpressionsOfAdType(QVAdType type) const;
    int GetTotalImpressionsOfAdType(QVAdType type) const;
    int GetDesiredImpressionOfAllAds() const;
    int GetImpressionsOfAllAds() const;

    void ResetShowRatioOfAdType(QVAdType type);

    std::int64_t CumulativeLtv() const { return _cumulativeLtv; }
    void SetCumulativeLtv(std::int64_t value);

    // For the debug pages.
    const DictionaryOfQVAdTypeInt& DesiredImpressionsByAdType() const { return desiredImpressionsByAdType; }
    const DictionaryOfQVAdTypeInt& ImpressionsByAdType() const { return impressionsByAdType; }

private:
    static std::optional<DictionaryOfQVAdTypeInt> LoadImpressions(const std::string& path, std::string_view key);
    static std::optional<DictionaryOfQVAdTypeInt> ImportLegacyFile(const std::string& path, std::string_view key);
    static std::optional<DictionaryOfQVAdTypeInt> LoadStored(std::string_view key);
    static std::int64_t LoadCumulativeLtv();
    static void SaveMap(std::string_view key, const DictionaryOfQVAdTypeInt& map);

    void Subscribe();
    void Unsubscribe();
    void AddPaidValue(std::int64_t valueInMicros);

    DictionaryOfQVAdTypeInt desiredImpressionsByAdType;
    DictionaryOfQVAdTypeInt impressionsByAdType;
    std::int64_t _cumulativeLtv = 0;
    EventManager& events_;
    bool registered_ = false;
};

}  // namespace Tarrow::Modules::Advertisement
