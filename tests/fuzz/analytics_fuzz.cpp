// The analytics readers of stored and outside input: the attribution SDK's conversion report, the stored
// counters "analytics_data" (and the legacy file), the stored Facebook queue "facebook_manager_data" and
// the remote "analytics_config". None of them may throw past its reader or crash; a queue that reads
// writes back to the same events.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/Analytics/AnalyticsConstants.h"
#include "Tarrow/Modules/Analytics/AnalyticsData.h"
#include "Tarrow/Modules/Analytics/AnalyticsRemoteConfig.h"
#include "Tarrow/Modules/AppsFlyer/AppsFlyerManager.h"
#include "Tarrow/Modules/Facebook/FacebookManager.h"
#include "RemoteConfigSystemFake.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"

namespace {

// Aborts instead of throwing, so a failed check ends the process even under a catch, and unlike
// assert it stays active when NDEBUG is defined.
void Require(bool condition) {
    if (!condition) std::abort();
}

void ConversionReport(std::string_view text) {
    auto& store = FuzzStore::Fresh();
    (void)store;
    auto* manager = Tarrow::Modules::AppsFlyer::AppsFlyerManager::CreateInstance();
    Require(manager != nullptr);
    // Whatever the report, the SDK's dispatch gets nothing thrown back.
    manager->onConversionDataSuccess(std::string(text));
    // One process runs many inputs, so the analytics state is dropped before the next one starts.
    Tarrow::Analytics::ResetForTests();
}

void StoredCounters(std::string_view text, bool legacy) {
    auto& store = FuzzStore::Fresh();
    // Built once per process from the first call's store folder; later calls reuse that
    // registration and never run the lambda again, so its reference to store is used only while
    // that call is active.
    static const auto folders = [&] {
        auto made = std::make_shared<Platform::DataFolders>(Platform::DataFolders::UnderRoot(store.Folder().Path()));
        Platform::Files::CreateDirectories(made->DataPath());
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(made);
        return made;
    }();
    (void)folders;
    const std::string path = Tarrow::AnalyticsSystem::Config::DataSavingPath();
    // The data folder outlives a single input, so a legacy file written by an earlier one would
    // otherwise still lie there when the preference is the source under test.
    Platform::Files::Delete(path);
    if (legacy)
        Platform::Files::WriteText(path, text);
    else
        store.Prefs().SetString(Tarrow::AnalyticsSystem::Config::DataPrefsName, text);
    // Drops the instance in memory so that Get has to start from the text just planted.
    Tarrow::AnalyticsSystem::Data::ResetForTests();
    auto& data = Tarrow::AnalyticsSystem::Data::Get();
    Tarrow::AnalyticsSystem::Data::Save();
    // Taken by value because data refers to the shared instance, which the next reset discards;
    // through the reference the check would not compare two separate loads.
    const auto copy = data;
    Tarrow::AnalyticsSystem::Data::ResetForTests();
    const auto& again = Tarrow::AnalyticsSystem::Data::Get();
    Require(again.LaunchNumber == copy.LaunchNumber && again.PlayedSeconds == copy.PlayedSeconds &&
            again.FirstLaunch == copy.FirstLaunch);
}

void StoredQueue(std::string_view text) {
    using Tarrow::Modules::Facebook::FacebookManager;
    auto& store = FuzzStore::Fresh();
    store.Prefs().SetString(FacebookManager::DataId, text);
    std::optional<FacebookManager::Data> data;
    try {
        data = Tarrow::DataCache::LoadData<FacebookManager::Data>(FacebookManager::DataId);
    } catch (const std::exception&) {
        // Refusing the text with a std::exception is an accepted outcome; anything else thrown
        // leaves the function and ends the run.
        return;
    }
    if (!data) return;
    Tarrow::DataCache::SaveData(FacebookManager::DataId, *data);
    const auto again = Tarrow::DataCache::LoadData<FacebookManager::Data>(FacebookManager::DataId);
    // The sizes must agree before the loop, which indexes both queues with the same i.
    Require(again && again->EventsQueue.size() == data->EventsQueue.size());
    // Names must match exactly. For parameters the check is presence alone, so an event without
    // them may not come back with an empty set.
    for (size_t i = 0; i < data->EventsQueue.size(); ++i)
        Require(again->EventsQueue[i].Name == data->EventsQueue[i].Name &&
                again->EventsQueue[i].Parameters.has_value() == data->EventsQueue[i].Parameters.has_value());
}

void IgnoreList(std::string_view text) {
    (void)FuzzStore::Fresh();
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
    Tarrow::AnalyticsSystem::RemoteConfig config(&remote);
    remote.Initialize(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{
        {std::string(Tarrow::AnalyticsSystem::RemoteConfig::Key), std::string(text)}});
    // Holds for every text, so one that does not parse must still leave a value behind.
    Require(config.LastData().has_value());
    (void)config.IsGroupIgnored("ads");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    // Reader(5) selects 0 to 4, which makes the default branch reader 4, the ignore list.
    switch (input.Reader(5)) {
        case 0:
            ConversionReport(input.Text());
            break;
        case 1:
            StoredCounters(input.Text(), false);
            break;
        case 2:
            StoredCounters(input.Text(), true);
            break;
        case 3:
            StoredQueue(input.Text());
            break;
        default:
            IgnoreList(input.Text());
            break;
    }
    // libFuzzer reads 0 as a normal run whose input may join the corpus.
    return 0;
}
