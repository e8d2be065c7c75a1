// The custom-events and installation-history readers: the stored engagement record (any text), the
// remote rule set, the three stored installation values with an app version, and the older design's
// files and preference dates. None may raise past its reader; a stored record always loads, and what it
// loads writes back to a record that loads the same.

#include <cstdlib>
#include <map>
#include <string>

#include "CustomEventCountersFake.h"
#include "FuzzInput.h"
#include "FuzzStore.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "Tarrow/Modules/CustomEventLib/Legacy/Converter.h"
#include "Tarrow/Modules/CustomEventLib/Legacy/QVCustomPrefsPaths.h"
#include "Tarrow/Modules/InstallationInfo/InfoProvider.h"
#include "Tarrow/Modules/InstallationInfo/InstallationInfo.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"

namespace {

using namespace Tarrow::CustomEvents;
using Tarrow::Modules::InstallationInfo::InfoProvider;
using Tarrow::Modules::InstallationInfo::InstallationInfo;

void Require(bool condition) {
    if (!condition) std::abort();
}

// Neither load is guarded by a try, so any exception raised by a stored text ends the run.
void StoredRecord(std::string_view text) {
    FuzzStore::Fresh();
    Tarrow::DataCache::SaveString(CustomEventLib::DataId, text);
    const Data loaded = CustomEventLib::LoadData();
    CustomEventLib::SaveData(loaded);
    const Data again = CustomEventLib::LoadData();
    // The second load is compared with the first, not with the planted text, because an unreadable
    // text may load as something that does not resemble it.
    Require(again.Events == loaded.Events && again.TriggeredConditions == loaded.TriggeredConditions &&
            again.WaitingToBeSentEvents == loaded.WaitingToBeSentEvents &&
            again.InstalationDate == loaded.InstalationDate);
}

void RuleSet(std::string_view text) {
    RemoteConfig config;
    try {
        config = Tarrow::DataCache::Deserialize<RemoteConfig>(text);
    } catch (const std::exception&) {
        // Text that is not a rule set may be refused with an exception; only a set that was read
        // goes on to the checks.
        return;
    }
    CustomEventCountersFake counters;
    for (const auto& rule : config.Conditions) {
        // A set that reads may still hold null rules, which have nothing to evaluate.
        if (!rule) continue;
        (void)rule->Check(counters);
        const std::string cut = CustomEventLib::ValidateConditionName(rule->ToString());
        // Validation may shorten a condition's name or keep its length, but never lengthen it.
        Require(cut.size() <= rule->ToString().size());
    }
}

void InstallationValues(std::string_view text) {
    // Up to four lines: installed version, version history, first-run history, app version.
    std::string parts[4];
    std::size_t part = 0;
    for (char c : text) {
        // Only the first three line breaks split. "1.0\na\nb\n2.0\n3" gives "1.0", "a", "b" and
        // "2.0\n3", as the fourth break stays in the app version. Fewer lines leave the later
        // parts empty.
        if (c == '\n' && part < 3)
            ++part;
        else
            parts[part] += c;
    }
    std::map<std::string, std::string, std::less<>> store;
    // An empty part leaves its key out altogether, so the provider also meets missing values and
    // not just malformed ones.
    if (!parts[0].empty()) store[std::string(InfoProvider::InstalledVersionKey)] = parts[0];
    if (!parts[1].empty()) store[std::string(InfoProvider::VersionHistoryKey)] = parts[1];
    if (!parts[2].empty()) store[std::string(InfoProvider::FirstRunHistoryKey)] = parts[2];
    FuzzStore::Fresh();
    // The three callbacks hold the local store by reference, so the provider must not be used
    // after this function returns. An empty fourth part falls back to version 1.4.2.
    auto provider = std::make_shared<InfoProvider>(
        InstallationInfo::EmulatedFirstVersion, parts[3].empty() ? "1.4.2" : parts[3],
        [&](std::string_view key) { return store.contains(key); },
        [&](std::string_view key) -> std::optional<std::string> {
            auto found = store.find(key);
            return found == store.end() ? std::nullopt : std::optional<std::string>(found->second);
        },
        [&](std::string_view key, std::string_view value) { store[std::string(key)] = std::string(value); });
    // The two histories run in parallel, one first run for each version, even when the planted
    // lines have different lengths.
    Require(provider->VersionHistory().size() == provider->FirstRunHistory().size());
    InstallationInfo::SetProvider(provider);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    Require(InstallationInfo::InfoString().rfind("Launch Type: ", 0) == 0);
    // Takes the provider out of its global place before store goes out of scope; otherwise its
    // callbacks would refer to a destroyed map.
    InstallationInfo::SetProvider(nullptr);
}

void LegacyStorage(std::string_view text) {
    auto& store = FuzzStore::Fresh();
    // The folders come from the store of the first call and stay registered for the whole process.
    // The data directory is created here because the file writes below need it.
    static const bool folders = [&] {
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(
            std::make_shared<Platform::DataFolders>(Platform::DataFolders::UnderRoot(store.Folder().Path())));
        Platform::Files::CreateDirectories(Tarrow::ServiceLocator<Platform::DataFolders>::Instance()->DataPath());
        return true;
    }();
    (void)folders;
    // The same text goes to both files and the preference date, so one input reaches every legacy
    // reader. The files are overwritten on each call, so nothing from an earlier input remains in
    // them.
    Platform::Files::WriteText(Converter::PathSerializationConditions(), std::string(text));
    Platform::Files::WriteText(Converter::PathSerializationEvents(), std::string(text));
    store.Prefs().SetString(Tarrow::OldQVCustomEvents::QVCustomPrefsPaths::PrefsDailySessionTimeStamp, text);
    (void)Converter::ConvertFromObsoletDataToLatest();
    (void)Converter::ConvertConditions();
    // Text that is no date may give nothing, but a date that parses must be marked as UTC, not
    // local or unspecified.
    if (auto date = Converter::ParseLegacyDate(text)) Require(date->Kind() == Tarrow::DateTimeKind::Utc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    // Reader(4) selects 0 to 3, so the default branch is reader 3, the legacy storage.
    switch (input.Reader(4)) {
        case 0:
            StoredRecord(input.Text());
            break;
        case 1:
            RuleSet(input.Text());
            break;
        case 2:
            InstallationValues(input.Text());
            break;
        default:
            LegacyStorage(input.Text());
            break;
    }
    return 0;
}
