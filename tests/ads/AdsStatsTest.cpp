// The ad statistics on a fresh store and data folder: counting from the hub's events, the ratios, and
// the one-time import of the earlier version's counter files next to what the store already holds.
#include <gmock/gmock.h>

#include <climits>
#include <cstdint>
#include <memory>

#include "StoreFixture.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Advertisement/Stats/AdsStats.h"
#include "Tarrow/Modules/Advertisement/Stats/OldClassExtensions.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"

namespace {

using namespace Tarrow;
using namespace Tarrow::Modules::Advertisement;
using LegacyDictionary = ::Tarrow::Advertisement::DictionaryOfQVAdTypeInt;
using LegacyKind = ::Tarrow::Advertisement::QVAdType;
using ::testing::HasSubstr;

using Counts = std::map<QVAdType, int>;

// Exercises the ad statistics from loading to storing. A test prepares the key-value store and
// perhaps an old counter file, creates AdsStats, which loads its counts, then emits hub events or
// calls it directly and reads back both the object and the store. Because loading happens on
// construction, stored data must be in place before Create. The parameterised test crosses the
// states of the file with those of the key to fix which source wins and what is set aside.
// CountsOf turns the serialisable maps into plain ones for comparison.
Counts CountsOf(const DictionaryOfQVAdTypeInt& map) {
    return Counts(map.begin(), map.end());
}

// The data folders are published in the constructor, before a test body can create statistics that
// look for their files there, and withdrawn in the destructor so the next test does not inherit
// them.
class AdsStatsTest : public StoreFixture {
protected:
    AdsStatsTest() {
        ServiceLocator<Platform::DataFolders>::SetInstance(std::make_shared<Platform::DataFolders>(folders_));
    }
    ~AdsStatsTest() override { ServiceLocator<Platform::DataFolders>::SetInstance(nullptr); }

    // Each call stands for an application start: the new object takes its counts from whatever the
    // store and files hold at that moment.
    std::unique_ptr<AdsStats> Create(bool registerEvents = true) {
        return std::make_unique<AdsStats>(registerEvents, events);
    }
    // Returns a copy, and a key without data gives an empty map. Indexing the result with a kind
    // that was not stored inserts 0, so compare the whole map where absence matters.
    static Counts Stored(std::string_view key) {
        return CountsOf(DataCache::LoadData<DictionaryOfQVAdTypeInt>(key).value_or(DictionaryOfQVAdTypeInt{}));
    }

    // A member of the fixture, so it outlives the statistics a test creates on its stack.
    EventManager events;
};

const Counts kFresh = {{QVAdType::Interstitial, 0}, {QVAdType::RewardedVideo, 0}, {QVAdType::MediumRect, 0}};

TEST_F(AdsStatsTest, AFreshInstallCountsThreeKindsFromZero) {
    auto stats = Create();
    EXPECT_EQ(CountsOf(stats->DesiredImpressionsByAdType()), kFresh) << "the footer banner gets no entry";
    EXPECT_EQ(CountsOf(stats->ImpressionsByAdType()), kFresh);
    // With nothing wanted the ratio is 0 and not the result of a division by zero.
    EXPECT_EQ(stats->GetSuccessShowRatioOfAdType(QVAdType::Interstitial), 0.0f);
    EXPECT_EQ(stats->GetSuccessShowRatioOfAllAds(), 0.0f);
    EXPECT_EQ(stats->CumulativeLtv(), 0);
    // A kind without an entry reads as 0.
    EXPECT_EQ(stats->GetTotalImpressionsOfAdType(QVAdType::Banner), 0);
    EXPECT_FALSE(DataCache::HasData(AdsStats::ImpressionsPrefs)) << "nothing is stored before a count";
}

TEST_F(AdsStatsTest, TheHubsAdEventsCountAndEachCountIsStoredAtOnce) {
    // Taken before the statistics exist, so the same sum after their destruction shows whether
    // they unsubscribed.
    const auto listeners = events.OnImpressionInterstitial.ListenerCount() + events.OnAdPaidEvent.ListenerCount();
    auto stats = Create();
    for (int i = 0; i < 4; ++i) events.EmitDesiredImpressionInterstitial();
    for (int i = 0; i < 3; ++i) events.EmitImpressionInterstitial();
    events.EmitDesiredImpressionRewardedVideo();
    events.EmitDesiredImpressionRewardedVideo();
    events.EmitImpressionRewardedVideo();
    // Revenue counts for the footer too, although its impressions do not.
    events.EmitAdPaidEvent(QVAdType::Banner, 1500, "USD", "AdMob");
    // Not counted: footer, medium rectangle and on-demand rewarded impressions.
    events.EmitImpressionBanner();
    events.EmitImpressionMrec();
    events.EmitImpressionFastRewardedVideo();

    EXPECT_FLOAT_EQ(stats->GetSuccessShowRatioOfAdType(QVAdType::Interstitial), 0.75f);
    EXPECT_FLOAT_EQ(stats->GetSuccessShowRatioOfAdType(QVAdType::RewardedVideo), 0.5f);
    // Interstitials were shown 3 times of 4 and rewarded videos 1 of 2, which gives 4 of 6
    // together.
    EXPECT_FLOAT_EQ(stats->GetSuccessShowRatioOfAllAds(), 4.0f / 6.0f);
    EXPECT_EQ(stats->GetDesiredImpressionOfAllAds(), 6);
    EXPECT_EQ(stats->GetImpressionsOfAllAds(), 4);
    EXPECT_EQ(stats->CumulativeLtv(), 1500);
    EXPECT_EQ(DataCache::GetLong(AdsStats::CumulativeLtvKey), 1500);
    // Compares the exact stored text, including the zero entry for the medium rectangle. Data
    // already on devices has this form, so a change in it breaks loading.
    EXPECT_EQ(DataCache::LoadString(AdsStats::ImpressionsPrefs),
              R"({"Interstitial":3,"RewardedVideo":1,"MediumRect":0})")
        << "an object keyed by the kind names";

    stats.reset();
    EXPECT_EQ(events.OnImpressionInterstitial.ListenerCount() + events.OnAdPaidEvent.ListenerCount(), listeners)
        << "gone statistics leave the hub";
    // Created after the first object is gone, so its numbers can come just from the store.
    const auto again = Create();
    EXPECT_EQ(again->GetTotalDesiredImpressionsOfAdType(QVAdType::Interstitial), 4);
    EXPECT_EQ(again->GetTotalImpressionsOfAdType(QVAdType::Interstitial), 3);
    EXPECT_EQ(again->GetTotalImpressionsOfAdType(QVAdType::RewardedVideo), 1);
    EXPECT_EQ(again->CumulativeLtv(), 1500);
}

// The hub's impression and payment are ignored, so the total of 1 comes from the direct call
// alone.
TEST_F(AdsStatsTest, WithoutEventRegistrationOnlyDirectCallsCount) {
    auto stats = Create(false);
    events.EmitImpressionInterstitial();
    events.EmitAdPaidEvent(QVAdType::Interstitial, 10, "USD", "AdMob");
    stats->RegisterImpressionOfAdType(QVAdType::MediumRect);
    EXPECT_EQ(stats->GetImpressionsOfAllAds(), 1);
    EXPECT_EQ(stats->CumulativeLtv(), 0);
}

TEST_F(AdsStatsTest, RatiosNeedBothCountsAboveZero) {
    auto stats = Create(false);
    stats->RegisterImpressionOfAdType(QVAdType::Interstitial);
    EXPECT_EQ(stats->GetSuccessShowRatioOfAdType(QVAdType::Interstitial), 0.0f) << "shown but never wanted";
    EXPECT_EQ(stats->GetSuccessShowRatioOfAllAds(), 0.0f);
    stats->RegisterDesiredImpressionOfAdType(QVAdType::RewardedVideo);
    EXPECT_EQ(stats->GetSuccessShowRatioOfAdType(QVAdType::Interstitial), 0.0f);
    // One rewarded video was wanted and one interstitial was shown. The total divides 1 by 1 even
    // though the two belong to different kinds.
    EXPECT_FLOAT_EQ(stats->GetSuccessShowRatioOfAllAds(), 1.0f) << "each sum over its own map";
}

// The rewarded video's count must survive the reset of the interstitial, which shows that a reset
// touches a single kind.
TEST_F(AdsStatsTest, ResetZeroesBothCountsOfAKindAndStoresBothMaps) {
    auto stats = Create(false);
    stats->RegisterDesiredImpressionOfAdType(QVAdType::Interstitial);
    stats->RegisterImpressionOfAdType(QVAdType::Interstitial);
    stats->RegisterImpressionOfAdType(QVAdType::RewardedVideo);
    stats->ResetShowRatioOfAdType(QVAdType::Interstitial);
    EXPECT_EQ(Stored(AdsStats::DesiredImpressionsPrefs)[QVAdType::Interstitial], 0);
    EXPECT_EQ(Stored(AdsStats::ImpressionsPrefs)[QVAdType::Interstitial], 0);
    EXPECT_EQ(Stored(AdsStats::ImpressionsPrefs)[QVAdType::RewardedVideo], 1);
}

TEST_F(AdsStatsTest, CountsAndTheRevenueSumStopAtTheirLimits) {
    DictionaryOfQVAdTypeInt full;
    // With four kinds at INT_MAX the total over all ads would overflow an int as well, so the sum
    // has to stop at the limit just like a single count.
    for (const QVAdType kind : {QVAdType::Interstitial, QVAdType::RewardedVideo, QVAdType::MediumRect, QVAdType::Banner})
        full[kind] = INT_MAX;
    DataCache::SaveData(AdsStats::ImpressionsPrefs, full);
    // Only 10 below the limit, so adding 1500 has to stop at INT64_MAX instead of wrapping to a
    // negative sum.
    DataCache::SaveLong(AdsStats::CumulativeLtvKey, INT64_MAX - 10);
    auto stats = Create();
    events.EmitImpressionInterstitial();
    events.EmitAdPaidEvent(QVAdType::Interstitial, 1500, "USD", "AdMob");
    EXPECT_EQ(stats->GetTotalImpressionsOfAdType(QVAdType::Interstitial), INT_MAX);
    EXPECT_EQ(stats->GetImpressionsOfAllAds(), INT_MAX);
    EXPECT_EQ(stats->CumulativeLtv(), INT64_MAX);
    // The first payment brings INT64_MAX down to -1 without reaching a limit. The second would go
    // below INT64_MIN and has to stop there.
    events.EmitAdPaidEvent(QVAdType::Interstitial, INT64_MIN, "USD", "AdMob");
    events.EmitAdPaidEvent(QVAdType::Interstitial, INT64_MIN, "USD", "AdMob");
    EXPECT_EQ(stats->CumulativeLtv(), INT64_MIN);
}

TEST_F(AdsStatsTest, AnUnreadableRevenueSumIsKeptAsideAndStartsFromZero) {
    // Starts with digits on purpose: the value must be refused as a whole and not read as 12.
    DataCache::Storage().SetString(AdsStats::CumulativeLtvKey, "12abc");
    auto stats = Create();
    EXPECT_EQ(stats->CumulativeLtv(), 0);
    EXPECT_EQ(DataCache::Storage().GetString("cumulative_ltv_corrupt"), "12abc");
    EXPECT_THAT(log_.Errors(), ::testing::Contains(HasSubstr("\"cumulative_ltv\" cannot be read")));
}

// --- the serialisable maps and the conversion of the earlier kinds

TEST(SerialDicTest, TheFlatFormIsTwoListsThatMustPairUp) {
    DictionaryOfQVAdTypeInt map;
    map[QVAdType::Interstitial] = 5;
    map[QVAdType::RewardedVideo] = 2;
    // Kinds are written as numbers here, 0 for interstitial and 1 for rewarded video, unlike the
    // stored object, which is keyed by names.
    EXPECT_EQ(map.ToFlatJson(), R"({"keys":[0,1],"values":[5,2]})");
    // The order of the two lists within the object does not matter when reading.
    EXPECT_EQ(DictionaryOfQVAdTypeInt::FromFlatJson(R"({"values":[5,2],"keys":[0,1]})"), map);

    // Caught by hand because the message is checked too. FAIL leaves the test if nothing is
    // thrown.
    try {
        DictionaryOfQVAdTypeInt::FromFlatJson(R"({"keys":[0,1],"values":[5]})");
        FAIL() << "lists of different lengths";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "There are 2 keys and 1 values after deserialization. Make sure that both key and value "
                               "types are serializable.");
    }
    // The same kind twice is refused; otherwise one of the two counts would be lost silently.
    EXPECT_THROW(DictionaryOfQVAdTypeInt::FromFlatJson(R"({"keys":[0,0],"values":[5,2]})"), std::runtime_error);
    EXPECT_THROW(DictionaryOfQVAdTypeInt::FromFlatJson("null"), std::runtime_error);
}

TEST(OldClassExtensionsTest, KindsConvertByNameAndAnUnnamedOneIsAnError) {
    EXPECT_EQ(OldClassExtensions::ToPostRefactoring(LegacyKind::MediumRect), QVAdType::MediumRect);
    LegacyDictionary old;
    old[LegacyKind::RewardedVideo] = 4;
    old[LegacyKind::Banner] = 1;
    const auto current = OldClassExtensions::ToPostRefactoring(old);
    // Just the kinds present are converted. Missing ones are not filled with zeros, as AdsStats
    // does when loading.
    EXPECT_EQ(CountsOf(current), (Counts{{QVAdType::RewardedVideo, 4}, {QVAdType::Banner, 1}}));
    try {
        OldClassExtensions::ToPostRefactoring(static_cast<LegacyKind>(7));
        FAIL() << "7 names no kind";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Error migrating old QVAdType to new one, for value: 7");
    }
}

// --- loading: legacy file x stored key

enum class File { Absent, Empty, Current, Legacy, Garbage };
// Legacy is a map of the earlier type saved under the current key, and Garbage is text that cannot
// be decoded.
enum class Key { Absent, Valid, Legacy, Garbage };

struct LoadCase {
    File file;
    Key key;
};

// The enum values index the arrays, so both must keep the same order and length. {Legacy, Garbage}
// becomes "LegacyFile_GarbageKey"; test names may hold just letters, digits and underscores.
std::string Name(const ::testing::TestParamInfo<LoadCase>& info) {
    static const char* files[] = {"NoFile", "EmptyFile", "CurrentFile", "LegacyFile", "GarbageFile"};
    static const char* keys[] = {"NoKey", "ValidKey", "LegacyKey", "GarbageKey"};
    return std::string(files[static_cast<int>(info.param.file)]) + "_" + keys[static_cast<int>(info.param.key)];
}

// The flat form cut off before its closing brackets, as a half-written file would be.
constexpr const char* kGarbage = "{\"keys\":[0,1],\"values\":[5";

class AdsStatsLoadTest : public AdsStatsTest, public ::testing::WithParamInterface<LoadCase> {};

// A readable file replaces the key's counts and is not merged with them. An empty or unreadable
// file falls back to the key, and an unreadable key falls back to zeros.
TEST_P(AdsStatsLoadTest, TheFileWinsAndNothingUnreadableCostsTheOtherSourceItsCounts) {
    const auto [file, key] = GetParam();
    const std::string path = AdsStats::ImpressionsPath();
    const std::string keyName(AdsStats::ImpressionsPrefs);
    switch (file) {
        case File::Absent: break;
        case File::Empty: ASSERT_TRUE(Platform::Files::WriteText(path, "")); break;
        case File::Current: {
            DictionaryOfQVAdTypeInt map;
            map[QVAdType::Interstitial] = 5;
            map[QVAdType::RewardedVideo] = 2;
            ASSERT_TRUE(Platform::Files::WriteText(path, map.ToFlatJson()));
            break;
        }
        case File::Legacy: {
            // Holds the same counts as the current form, so both files share one expectation
            // below.
            LegacyDictionary map;
            map[LegacyKind::Interstitial] = 5;
            map[LegacyKind::RewardedVideo] = 2;
            ASSERT_TRUE(Platform::Files::WriteText(path, map.ToFlatJson()));
            break;
        }
        case File::Garbage: ASSERT_TRUE(Platform::Files::WriteText(path, kGarbage)); break;
    }
    switch (key) {
        case Key::Absent: break;
        case Key::Valid: {
            DictionaryOfQVAdTypeInt map;
            map[QVAdType::Interstitial] = 7;
            map[QVAdType::MediumRect] = 1;
            DataCache::SaveData(keyName, map);
            break;
        }
        case Key::Legacy: {
            LegacyDictionary map;
            map[LegacyKind::RewardedVideo] = 4;
            DataCache::SaveData(keyName, map);
            break;
        }
        // Written straight to the storage, past the encoding that SaveData applies.
        case Key::Garbage: DataCache::Storage().SetString(keyName, "not Base64 !"); break;
    }

    const auto stats = Create();

    const bool fileRead = file == File::Current || file == File::Legacy;
    // Starts from zeros because loading fills in missing kinds: a valid key with 7 interstitials
    // and 1 medium rectangle also yields 0 rewarded videos.
    Counts expected = kFresh;
    // With a valid key present as well, the medium rectangle stays 0 and does not take the key's
    // 1.
    if (fileRead) {
        expected[QVAdType::Interstitial] = 5;
        expected[QVAdType::RewardedVideo] = 2;
    } else if (key == Key::Valid) {
        expected[QVAdType::Interstitial] = 7;
        expected[QVAdType::MediumRect] = 1;
    } else if (key == Key::Legacy) {
        expected[QVAdType::RewardedVideo] = 4;
    }
    EXPECT_EQ(CountsOf(stats->ImpressionsByAdType()), expected);
    EXPECT_EQ(CountsOf(stats->DesiredImpressionsByAdType()), kFresh) << "the other map has its own file and key";

    EXPECT_FALSE(Platform::Files::Exists(path)) << "read, emptied or moved: the file is gone";
    // Unreadable content is kept word for word beside the original path. An empty file has nothing
    // to keep and leaves no copy.
    EXPECT_EQ(Platform::Files::ReadText(path + "_corrupt"),
              file == File::Garbage ? std::optional<std::string>(kGarbage) : std::nullopt);
    if (fileRead) {
        // Exactly the two imported kinds are stored; the zero for the medium rectangle is in
        // memory but not yet in the store.
        EXPECT_EQ(Stored(keyName), (Counts{{QVAdType::Interstitial, 5}, {QVAdType::RewardedVideo, 2}}))
            << "the imported counts are stored even before an ad event";
    }
    // A garbage key is set aside just when the file gave no counts. After an import the key holds
    // the new counts, and its old content causes neither a copy nor an error.
    const bool keyAside = !fileRead && key == Key::Garbage;
    EXPECT_EQ(DataCache::Storage().HasKey(keyName + "_corrupt"), keyAside);
    if (keyAside) {
        EXPECT_EQ(DataCache::Storage().GetString(keyName + "_corrupt"), "not Base64 !");
    }
    const bool errorExpected = file == File::Garbage || keyAside;
    EXPECT_EQ(log_.Errors().empty(), !errorExpected);

    // The first count after start keeps what was loaded.
    events.EmitImpressionInterstitial();
    // An imported 5 becomes 6, and a start from zeros becomes 1. This also shows that a key that
    // was unreadable can be written again.
    EXPECT_EQ(Stored(keyName)[QVAdType::Interstitial], expected[QVAdType::Interstitial] + 1);
}

std::vector<LoadCase> AllLoadCases() {
    std::vector<LoadCase> cases;
    // Five file states times four key states give 20 cases.
    for (File file : {File::Absent, File::Empty, File::Current, File::Legacy, File::Garbage})
        for (Key key : {Key::Absent, Key::Valid, Key::Legacy, Key::Garbage}) cases.push_back({file, key});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, AdsStatsLoadTest, ::testing::ValuesIn(AllLoadCases()), Name);

TEST_F(AdsStatsTest, EveryKindOfUnreadableFileIsMovedAsideAndTheStoredCountsKept) {
    // The texts fail at different stages: some are not JSON, some have the wrong shape, and some
    // hold values out of range. 4294967296 is 2 to the power of 32, which would turn into 0 if it
    // were cut to 32 bits.
    const char* unreadable[] = {
        R"({"keys":[0,1],"values":[5]})",            // lists that do not pair up
        R"({"keys":[7],"values":[5]})",              // a number no kind has
        R"({"keys":[0,0],"values":[1,2]})",          // a kind twice
        R"({"keys":[0],"values":[4294967296]})",     // no int
        R"({"keys":"0","values":[1]})",              // no list
        "null", "[]", "\xff\xfe garbage",
    };
    DictionaryOfQVAdTypeInt stored;
    stored[QVAdType::RewardedVideo] = 9;
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        // Saved again for each text, so a round cannot depend on what the previous one left in the
        // store.
        DataCache::SaveData(AdsStats::DesiredImpressionsPrefs, stored);
        // Removes the copy from the previous round; otherwise the check for it below would pass
        // without a new move.
        Platform::Files::Delete(AdsStats::DesiredImpressionsPath() + "_corrupt");
        ASSERT_TRUE(Platform::Files::WriteText(AdsStats::DesiredImpressionsPath(), text));
        const auto stats = Create(false);
        EXPECT_EQ(stats->GetTotalDesiredImpressionsOfAdType(QVAdType::RewardedVideo), 9);
        EXPECT_FALSE(Platform::Files::Exists(AdsStats::DesiredImpressionsPath()));
        EXPECT_TRUE(Platform::Files::Exists(AdsStats::DesiredImpressionsPath() + "_corrupt"));
    }
    // The log gathers errors over all rounds; this one comes from the text with key 7.
    EXPECT_THAT(log_.Errors(), ::testing::Contains(HasSubstr("Error migrating old QVAdType to new one, for value: 7")));
}

}  // namespace
