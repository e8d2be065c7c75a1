// The ad statistics' readers and the tracking decision's: the two stored count maps (as stored text and
// as raw preference text), the stored revenue sum, the earlier version's counter file, the remote
// "att_config" and the cached decision inputs. The statistics always come up with their three counted
// kinds and nothing but named kinds; the counter file is gone afterwards (imported or moved aside); a
// second start reads back what the first one left; the tracking readers answer without raising.

#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Advertisement/Stats/AdsStats.h"
#include "Tarrow/Modules/Att/AttManagerDependencyHandler.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"

namespace {

using Tarrow::QVAdType;
using Tarrow::Modules::Advertisement::AdsStats;
using Tarrow::Modules::Advertisement::DictionaryOfQVAdTypeInt;
using Tarrow::Modules::Att::AttManagerDependencyHandler;

void Require(bool condition) {
    if (!condition) std::abort();
}

void Fresh() {
    auto& store = FuzzStore::Fresh();
    static const bool folders = [&store] {
        auto dataFolders = std::make_shared<Platform::DataFolders>(Platform::DataFolders::UnderRoot(store.Folder().Path()));
        Platform::Files::CreateDirectories(dataFolders->DataPath());
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(dataFolders);
        return true;
    }();
    (void)folders;
    Platform::Files::Delete(AdsStats::ImpressionsPath());
    Platform::Files::Delete(AdsStats::ImpressionsPath() + "_corrupt");
}

void RequireSound(const DictionaryOfQVAdTypeInt& map) {
    for (const QVAdType kind : {QVAdType::Interstitial, QVAdType::MediumRect, QVAdType::RewardedVideo})
        Require(map.contains(kind));
    for (const auto& entry : map) Require(Tarrow::EnumNames::FromString<QVAdType>(Tarrow::EnumNames::ToString(entry.first)).has_value());
}

void StartTwice() {
    Tarrow::EventManager events;
    const AdsStats first(false, events);
    RequireSound(first.ImpressionsByAdType());
    RequireSound(first.DesiredImpressionsByAdType());
    Require(!Platform::Files::Exists(AdsStats::ImpressionsPath()));
    const AdsStats second(false, events);
    Require(second.ImpressionsByAdType() == first.ImpressionsByAdType());
    Require(second.CumulativeLtv() == first.CumulativeLtv());
}

void AttConfig(std::string_view text) {
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
    remoteConfig.Initialize(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{
        {std::string(AttManagerDependencyHandler::RemoteConfigKey), std::string(text)}});
    (void)AttManagerDependencyHandler::ReadShowForOldUsers(remoteConfig);
}

void CachedInputs(std::string_view text, bool raw) {
    if (raw)
        Tarrow::DataCache::Storage().SetString(AttManagerDependencyHandler::DataPrefKey, text);
    else
        Tarrow::DataCache::SaveString(AttManagerDependencyHandler::DataPrefKey, text);
    if (AttManagerDependencyHandler::CachedData()) return;
    // Unreadable: set aside, and the next read finds the same answer.
    Require(!AttManagerDependencyHandler::CachedData());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    Fresh();
    const std::string text(input.Text());
    switch (input.Reader(7)) {
        case 0:
            Tarrow::DataCache::SaveString(AdsStats::ImpressionsPrefs, text);
            StartTwice();
            break;
        case 1:
            Tarrow::DataCache::Storage().SetString(AdsStats::ImpressionsPrefs, text);
            StartTwice();
            break;
        case 2:
            Tarrow::DataCache::Storage().SetString(AdsStats::CumulativeLtvKey, text);
            StartTwice();
            break;
        case 3:
            Platform::Files::WriteText(AdsStats::ImpressionsPath(), text);
            StartTwice();
            break;
        case 4:
            AttConfig(text);
            break;
        case 5:
            CachedInputs(text, false);
            break;
        default:
            CachedInputs(text, true);
            break;
    }
    return 0;
}
