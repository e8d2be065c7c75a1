// The keyed stores reading what the preference store holds. Each input line sets one entry:
// "key=value" the raw stored text, "key:text" text stored as the store writes it (Base64), "key#n" an
// int. Then every read a start or the debug pages make runs over them: the int migration, the key list,
// the snapshot, each key as text, record, int and long through both stores, the settings record, the
// installation marks, and each consent's start with its migrations. Reads documented to raise may
// raise; the record loaders never do. A consent reads 1 as given and anything else as not, and a second
// start reads back what the first one left.

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "Tarrow/Data/DataCacheIntMigrator.h"
#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Modules/Consent/ConsentData.h"
#include "Tarrow/Modules/Consent/DefaultConsentProvider.h"
#include "Tarrow/Modules/Consent/TermsConsentProvider.h"
#include "Tarrow/Modules/InstallationInfo/FirstInstallationTimeMigrator.h"
#include "engine/GameObject.h"
#include "game/record/AppProperties.h"
#include "game/record/Settings.h"

namespace {

using Tarrow::DataCache;
using Tarrow::DataCacheLite;

std::vector<std::string> Fill(Platform::PreferenceStore& prefs, std::string_view text) {
    std::vector<std::string> keys;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t mark = line.find_first_of("=:#");
        if (mark == std::string_view::npos) continue;
        const std::string key(line.substr(0, mark));
        const std::string_view value = line.substr(mark + 1);
        if (line[mark] == '=') {
            prefs.SetString(key, value);
        } else if (line[mark] == ':') {
            prefs.SetString(key, DataCache::EncodeBase64(value));
        } else {
            std::int32_t number = 0;
            std::from_chars(value.data(), value.data() + value.size(), number);
            prefs.SetInt(key, number);
        }
        keys.push_back(key);
    }
    return keys;
}

void Require(bool condition) {
    if (!condition) std::abort();
}

template <class Read>
void MayRaise(Read&& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

template <class Provider>
void StartTwice(const Platform::PreferenceStore& prefs) {
    Provider first;
    const std::int32_t stored = prefs.GetInt(first.DataPrefsKey());  // a text entry reads 0
    bool firstLaunch = false;
    first.Initialize(firstLaunch);
    if (!firstLaunch) Require(first.IsConsentGiven() == (stored == 1));
    Provider second;
    bool again = false;
    second.Initialize(again);
    Require(!again || firstLaunch);
    Require(second.IsConsentGiven() == first.IsConsentGiven());
}

Hearts::Settings& SettingsHolder() {
    static Hearts::Settings& settings =
        FuzzStore::Fresh().World().CreateObject("Settings").AddComponent<Hearts::Settings>();
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    Hearts::Settings& settings = SettingsHolder();
    FuzzStore& store = FuzzStore::Fresh();
    const std::vector<std::string> keys = Fill(store.Prefs(), input.Bytes());

    Tarrow::DataCacheIntMigrator::MigrateData();
    MayRaise([] { (void)DataCache::GetIdsList(); });
    MayRaise([] { (void)DataCache::GetSnapshotString(true); });
    MayRaise([] { (void)DataCache::GetSnapshotString(false); });
    for (const std::string& key : keys) {
        MayRaise([&] { (void)DataCache::LoadAsPrettyJson(key); });
        MayRaise([&] { (void)DataCache::LoadData<Hearts::SettingsData>(key); });
        MayRaise([&] { (void)DataCacheLite::LoadData<Hearts::SettingsData>(key); });
        (void)DataCache::GetInt(key);
        (void)DataCache::GetLong(key);
    }
    settings.Load();
    Tarrow::DateTime installed;
    (void)Tarrow::Modules::InstallationInfo::FirstInstallationTimeMigrator::MigrateInstallationTime(installed);
    (void)Hearts::AppProperties::HasCustomEventData();
    StartTwice<Tarrow::Modules::Consent::TermsConsentProvider>(store.Prefs());
    StartTwice<Tarrow::Modules::Consent::OptInConsentProvider>(store.Prefs());
    StartTwice<Tarrow::Modules::Consent::DefaultConsentProvider>(store.Prefs());
    bool given = false;
    for (const std::string& key : keys) Tarrow::Modules::Consent::ConsentData::TakeFromStore(key, given);
    return 0;
}
