/*
 * Counts wanted and shown impressions per ad kind and sums the ad revenue, storing each change as
 * it happens. The constructor loads each counter, from a legacy file if one can be imported and
 * else from the data cache, then adds zeros for missing kinds and subscribes last, so events meet
 * loaded counts. From then on each event changes the value in memory and writes it out; the ratios
 * and totals are worked out from memory alone. Storage failures are logged and the counts in
 * memory carry on.
 */
#include "Tarrow/Modules/Advertisement/Stats/AdsStats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <limits>
#include <stdexcept>

#include "Tarrow/Data/CorruptRecord.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Stats/OldClassExtensions.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"

namespace Tarrow::Modules::Advertisement {

namespace {

using LegacyDictionary = ::Tarrow::Advertisement::DictionaryOfQVAdTypeInt;
using PaidListener = decltype(EventManager::OnAdPaidEvent)::Listener;

// The kinds counted from the start; the footer banner is not among them.
constexpr std::array kCountedKinds = {QVAdType::Interstitial, QVAdType::MediumRect, QVAdType::RewardedVideo};
// A counter file holds a few dozen bytes; anything far larger is not one.
constexpr std::size_t kMaxLegacyFileBytes = 1 << 20;

// Together with the owner, these names identify a listener: Subscribe and Unsubscribe must use the
// same one for an event, or the listener stays registered.
constexpr const char* kDesiredInterstitial = "AdsStats.DesiredImpressionInterstitial";
constexpr const char* kDesiredRewarded = "AdsStats.DesiredImpressionRewardedVideo";
constexpr const char* kImpressionInterstitial = "AdsStats.ImpressionInterstitial";
constexpr const char* kImpressionRewarded = "AdsStats.ImpressionRewardedVideo";
constexpr const char* kAdPaid = "AdsStats.AdPaidEvent";

// Without a registered data folder service the path is relative to the working directory.
std::string InDataFolder(std::string_view name) {
    const auto& folders = ServiceLocator<Platform::DataFolders>::Instance();
    return Platform::Files::Join(folders ? folders->DataPath() : std::string("."), name);
}

// A count under a number that names no kind is not a count of ours.
void RequireKnownKinds(const DictionaryOfQVAdTypeInt& map) {
    // The check is a round trip: a number without a kind gives a text that FromString does not
    // turn back into one. The throw makes the callers try the earlier form.
    for (const auto& entry : map)
        if (!EnumNames::FromString<QVAdType>(EnumNames::ToString(entry.first)))
            throw std::runtime_error("no ad kind has the number " + EnumNames::ToString(entry.first));
}

// Looks up without inserting, so reading an unknown kind gives 0 and leaves the map as it was.
int CountOf(const DictionaryOfQVAdTypeInt& map, QVAdType type) {
    const auto found = map.find(type);
    return found == map.end() ? 0 : found->second;
}

// Added up in 64 bits, because two full int counts already exceed an int.
std::int64_t SumOf(const DictionaryOfQVAdTypeInt& map) {
    std::int64_t sum = 0;
    for (const auto& entry : map) sum += entry.second;
    return sum;
}

// A sum of 4294967294, two full counts, is returned as 2147483647 instead of wrapping to a
// negative number.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A kind not yet in the map starts at 0. A full count stays where it is, as going past the int
// range would be undefined.
void AddOne(DictionaryOfQVAdTypeInt& map, QVAdType type) {
    int& count = map[type];
    if (count < std::numeric_limits<int>::max()) ++count;
}

// The flat utility's text as the current form, else as the earlier version's form.
std::optional<DictionaryOfQVAdTypeInt> ParseLegacyText(std::string_view text, std::string& problem) {
    // The current form is tried first. The problem text collects the reason of each failed attempt
    // and has meaning only when nothing is returned; after a success in the earlier form it still
    // holds the first reason.
    try {
        auto current = DictionaryOfQVAdTypeInt::FromFlatJson(text);
        RequireKnownKinds(current);
        return current;
    } catch (const std::exception& e) {
        problem = e.what();
    }
    try {
        return OldClassExtensions::ToPostRefactoring(LegacyDictionary::FromFlatJson(text));
    } catch (const std::exception& e) {
        problem += std::string("; in the earlier form: ") + e.what();
    }
    return std::nullopt;
}

void MoveFileAside(const std::string& path) {
    const std::string aside = path + std::string(CorruptRecord::Suffix);
    const auto bytes = Platform::Files::ReadBytes(path);
    // The order protects the data: the original is deleted only once its copy is written. If any
    // step fails the file stays, and the next start tries it again.
    if (bytes && Platform::Files::WriteBytes(aside, *bytes) && Platform::Files::Delete(path)) {
        Debug::LogError("Ads stats: the legacy file " + path + " reads in no form; it is moved to " + aside +
                        " and the stored counts are used");
        return;
    }
    Debug::LogError("Ads stats: the legacy file " + path +
                    " reads in no form and cannot be moved aside; it is left in place and the stored counts are used");
}

}  // namespace

std::string AdsStats::DesiredImpressionsPath() {
    return InDataFolder(DesiredImpressionsFile);
}

std::string AdsStats::ImpressionsPath() {
    return InDataFolder(ImpressionsFile);
}

// When nothing could be loaded, the map keeps its initial state.
AdsStats::AdsStats(bool shouldRegisterEvents, EventManager& events) : events_(events) {
    if (auto desired = LoadImpressions(DesiredImpressionsPath(), DesiredImpressionsPrefs))
        desiredImpressionsByAdType = std::move(*desired);
    if (auto impressions = LoadImpressions(ImpressionsPath(), ImpressionsPrefs))
        impressionsByAdType = std::move(*impressions);
    _cumulativeLtv = LoadCumulativeLtv();
    for (const QVAdType kind : kCountedKinds) {
        // try_emplace adds a zero only where a kind is missing, so loaded counts are not
        // overwritten. This has to come after the loading, which replaces the whole map.
        desiredImpressionsByAdType.try_emplace(kind, 0);
        impressionsByAdType.try_emplace(kind, 0);
    }
    if (shouldRegisterEvents) Subscribe();
}

AdsStats::~AdsStats() {
    // The listeners capture this object and must not outlive it. The event manager is held by
    // reference, so it has to still exist here.
    if (registered_) Unsubscribe();
}

// --- counting

void AdsStats::RegisterDesiredImpressionOfAdType(QVAdType type) {
    AddOne(desiredImpressionsByAdType, type);
    SaveMap(DesiredImpressionsPrefs, desiredImpressionsByAdType);
}

void AdsStats::RegisterImpressionOfAdType(QVAdType type) {
    AddOne(impressionsByAdType, type);
    SaveMap(ImpressionsPrefs, impressionsByAdType);
}

void AdsStats::ResetShowRatioOfAdType(QVAdType type) {
    // Both counts go to zero together, since clearing just one would distort the ratio. Until new
    // impressions are counted, the ratio of this kind reads 0.
    desiredImpressionsByAdType[type] = 0;
    impressionsByAdType[type] = 0;
    SaveMap(ImpressionsPrefs, impressionsByAdType);
    SaveMap(DesiredImpressionsPrefs, desiredImpressionsByAdType);
}

void AdsStats::SetCumulativeLtv(std::int64_t value) {
    // Memory is set before the write, so a failed save loses nothing for the running session, and
    // the next paid event writes the full sum again.
    _cumulativeLtv = value;
    try {
        DataCache::SaveLong(CumulativeLtvKey, value);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Ads stats: the ad revenue sum cannot be stored: ") + e.what());
    }
}

void AdsStats::AddPaidValue(std::int64_t valueInMicros) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    std::int64_t sum;
    // Saturates at both ends, as a negative value lowers the sum here. Each limit is tested by a
    // subtraction that cannot overflow for that sign: with the sum 3 above the minimum and a value
    // of -5, the sum is below min + 5, so the result is the minimum.
    if (valueInMicros > 0 && _cumulativeLtv > max - valueInMicros)
        sum = max;
    else if (valueInMicros < 0 && _cumulativeLtv < min - valueInMicros)
        sum = min;
    else
        sum = _cumulativeLtv + valueInMicros;
    SetCumulativeLtv(sum);
}

// --- reading

float AdsStats::GetSuccessShowRatioOfAdType(QVAdType type) const {
    const int desired = CountOf(desiredImpressionsByAdType, type);
    const int shown = CountOf(impressionsByAdType, type);
    // Avoids dividing by zero when nothing was wanted yet. Otherwise 3 shown of 4 wanted give
    // 0.75; the result is not capped at 1.
    if (desired <= 0 || shown <= 0) return 0;
    return static_cast<float>(shown) / static_cast<float>(desired);
}

// The ratio of the sums, not the mean of the ratios: 1 of 2 and 9 of 10 give 10 of 12, about 0.83,
// where the mean would be 0.7.
float AdsStats::GetSuccessShowRatioOfAllAds() const {
    const std::int64_t desired = SumOf(desiredImpressionsByAdType);
    const std::int64_t shown = SumOf(impressionsByAdType);
    if (desired <= 0 || shown <= 0) return 0;
    return static_cast<float>(static_cast<double>(shown) / static_cast<double>(desired));
}

int AdsStats::GetTotalDesiredImpressionsOfAdType(QVAdType type) const {
    return CountOf(desiredImpressionsByAdType, type);
}

int AdsStats::GetTotalImpressionsOfAdType(QVAdType type) const {
    return CountOf(impressionsByAdType, type);
}

int AdsStats::GetDesiredImpressionOfAllAds() const {
    return ClampToInt(SumOf(desiredImpressionsByAdType));
}

int AdsStats::GetImpressionsOfAllAds() const {
    return ClampToInt(SumOf(impressionsByAdType));
}

// --- loading

std::optional<DictionaryOfQVAdTypeInt> AdsStats::LoadImpressions(const std::string& path, std::string_view key) {
    // An imported file wins over the stored counts and has normally replaced them under the key
    // already. Every import that yields nothing falls back to the stored ones.
    if (auto imported = ImportLegacyFile(path, key)) return imported;
    return LoadStored(key);
}

std::optional<DictionaryOfQVAdTypeInt> AdsStats::ImportLegacyFile(const std::string& path, std::string_view key) {
    if (!Platform::Files::Exists(path)) return std::nullopt;
    // The size limit keeps a huge file from being loaded whole.
    const auto text = Platform::Files::ReadText(path, kMaxLegacyFileBytes);
    if (!text) {
        Debug::LogError("Ads stats: the legacy file " + path + " cannot be read; it is left in place and the stored counts are used");
        return std::nullopt;
    }
    // An empty file holds no counts: the stored ones stay.
    if (text->empty()) {
        if (!Platform::Files::Delete(path)) Debug::LogWarning("Ads stats: the empty legacy file " + path + " cannot be deleted");
        return std::nullopt;
    }
    std::string problem;
    auto parsed = ParseLegacyText(*text, problem);
    if (!parsed) {
        Debug::LogError("Ads stats: the legacy file " + path + " does not read: " + problem);
        MoveFileAside(path);
        return std::nullopt;
    }
    // The file goes only once its counts are stored, so a failed write leaves it for the next start.
    try {
        DataCache::SaveData(key, *parsed);
    } catch (const std::exception& e) {
        Debug::LogError("Ads stats: the counts of " + path + " cannot be stored, the file stays: " + e.what());
        // The counts are still used for this session, although they are not stored yet.
        return parsed;
    }
    if (!Platform::Files::Delete(path)) Debug::LogWarning("Ads stats: the legacy file " + path + " cannot be deleted");
    return parsed;
}

std::optional<DictionaryOfQVAdTypeInt> AdsStats::LoadStored(std::string_view key) {
    if (!DataCache::HasData(key)) return std::nullopt;
    std::string problem;
    try {
        auto current = DataCache::LoadData<DictionaryOfQVAdTypeInt>(key);
        // Numbers that parse but name no kind are treated like an unreadable record, so the
        // earlier form gets its turn.
        if (current) RequireKnownKinds(*current);
        return current;
    } catch (const std::exception& e) {
        problem = e.what();
    }
    try {
        auto old = DataCache::LoadData<LegacyDictionary>(key);
        if (!old) return std::nullopt;
        // The converted counts are not written back here; the record takes the current form at the
        // next save under this key.
        return OldClassExtensions::ToPostRefactoring(*old);
    } catch (const std::exception& e) {
        problem += std::string("; in the earlier form: ") + e.what();
    }
    // Reached only when neither form reads. The record is set aside with both reasons, and the
    // counter starts from zero.
    CorruptRecord::KeepAside(key, "Ads stats", problem);
    return std::nullopt;
}

std::int64_t AdsStats::LoadCumulativeLtv() {
    try {
        auto& storage = DataCache::Storage();
        if (!storage.HasKey(CumulativeLtvKey)) return 0;
        const std::string text = storage.GetString(CumulativeLtvKey);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: "12ab" yields 12 but stops before the end and is
        // refused. Empty text and values outside 64 bits come back as errors.
        if (error == std::errc{} && end == text.data() + text.size()) return value;
        CorruptRecord::KeepAside(CumulativeLtvKey, "Ads stats", "not a whole number");
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Ads stats: the ad revenue sum cannot be read: ") + e.what());
    }
    return 0;
}

void AdsStats::SaveMap(std::string_view key, const DictionaryOfQVAdTypeInt& map) {
    // Counting runs inside event callbacks, so a failure is logged here and not thrown into them.
    // The whole map is written each time, so the next successful save makes up for a missed one.
    try {
        DataCache::SaveData(key, map);
    } catch (const std::exception& e) {
        Debug::LogError("Ads stats: \"" + std::string(key) + "\" cannot be stored: " + e.what());
    }
}

// --- events

void AdsStats::Subscribe() {
    events_.OnDesiredImpressionInterstitial.Subscribe(
        {this, kDesiredInterstitial, [this] { RegisterDesiredImpressionOfAdType(QVAdType::Interstitial); }});
    events_.OnDesiredImpressionRewardedVideo.Subscribe(
        {this, kDesiredRewarded, [this] { RegisterDesiredImpressionOfAdType(QVAdType::RewardedVideo); }});
    events_.OnImpressionInterstitial.Subscribe(
        {this, kImpressionInterstitial, [this] { RegisterImpressionOfAdType(QVAdType::Interstitial); }});
    events_.OnImpressionRewardedVideo.Subscribe(
        {this, kImpressionRewarded, [this] { RegisterImpressionOfAdType(QVAdType::RewardedVideo); }});
    // The paid value is added whatever its ad kind or currency, so the sum is in raw micros.
    events_.OnAdPaidEvent.Subscribe(PaidListener(
        this, kAdPaid,
        [this](QVAdType, std::int64_t valueInMicros, const std::string&, const std::string&) { AddPaidValue(valueInMicros); }));
    registered_ = true;
}

void AdsStats::Unsubscribe() {
    // Listeners with the same owner and name but an empty body are enough for the removal, since
    // the original lambdas cannot be compared.
    auto same = [this](const char* name) { return Event<>::Listener(this, name, [] {}); };
    events_.OnDesiredImpressionInterstitial.Unsubscribe(same(kDesiredInterstitial));
    events_.OnDesiredImpressionRewardedVideo.Unsubscribe(same(kDesiredRewarded));
    events_.OnImpressionInterstitial.Unsubscribe(same(kImpressionInterstitial));
    events_.OnImpressionRewardedVideo.Unsubscribe(same(kImpressionRewarded));
    events_.OnAdPaidEvent.Unsubscribe(
        PaidListener(this, kAdPaid, [](QVAdType, std::int64_t, const std::string&, const std::string&) {}));
    registered_ = false;
}

}  // namespace Tarrow::Modules::Advertisement
