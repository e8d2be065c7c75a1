/*
 * Gives the process one shared provider and builds readable summaries from its answers. Queries go
 * through the provider slot and fall back to a normal launch with empty lists while it is null.
 * The two summary strings are cached in static members, so a change of provider has to go through
 * SetProvider, which clears them.
 */
#include "Tarrow/Modules/InstallationInfo/InstallationInfo.h"

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/CurrentDevice.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/InstallationInfo/InfoProvider.h"
#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow::Modules::InstallationInfo {

std::shared_ptr<IInfoProvider>& InstallationInfo::ProviderSlot() {
    // A function-local static is built on first use, so the slot also works when called during
    // static initialisation.
    static std::shared_ptr<IInfoProvider> provider;
    return provider;
}

void InstallationInfo::Initialize() {
    // Constructing the provider already decides the launch type and may write to the store, so the
    // work is done before the slot is filled.
    SetProvider(std::make_shared<InfoProvider>(
        EmulatedFirstVersion, CurrentDevice::Get().AppVersion,
        [](std::string_view key) { return DataCache::HasData(key); },
        [](std::string_view key) { return DataCache::LoadString(key); },
        [](std::string_view key, std::string_view text) { DataCache::SaveString(key, text, true); }));
}

// A null provider is accepted and brings back the fallback answers. Clearing the strings also
// drops a summary that was built before start-up had set a provider.
void InstallationInfo::SetProvider(std::shared_ptr<IInfoProvider> provider) {
    ProviderSlot() = std::move(provider);
    infoString_.clear();
    historyString_.clear();
}

LaunchTypes InstallationInfo::LaunchType() {
    return Provider() ? Provider()->LaunchType() : LaunchTypes::Normal;
}

std::vector<VersionNumber> InstallationInfo::VersionHistory() {
    return Provider() ? Provider()->VersionHistory() : std::vector<VersionNumber>{};
}

std::vector<DateTime> InstallationInfo::FirstRunHistory() {
    return Provider() ? Provider()->FirstRunHistory() : std::vector<DateTime>{};
}

VersionNumber InstallationInfo::PreviousVersion() {
    const auto history = VersionHistory();
    // The last entry is the most recently recorded version, so the one before it is the previous
    // version: 0.0.1, 2.3.0 gives 0.0.1.
    return history.size() > 1 ? history[history.size() - 2] : VersionNumber(0, 0);
}

std::string InstallationInfo::LocalText(const DateTime& utc) {
    // "yyyy-MM-dd HH:mm:ss" out of the round-trip form.
    std::string text = utc.ToLocalTime().ToIsoString().substr(0, 19);
    // The date fills indexes 0 to 9, so index 10 is the separator between date and time.
    if (text.size() > 10) text[10] = ' ';
    return text;
}

const std::string& InstallationInfo::HistoryString() {
    // An empty string means "not built", so a history without entries is put together again on
    // each call.
    if (!historyString_.empty()) return historyString_;
    try {
        const auto versions = VersionHistory();
        const auto firstRuns = FirstRunHistory();
        std::string text;
        for (std::size_t i = 0; i < versions.size(); ++i) {
            // A provider with fewer times than versions gives lines with an empty time instead of
            // a read past the end.
            const std::string at = i < firstRuns.size() ? LocalText(firstRuns[i]) : std::string();
            text += TextFormat::Format("#{0}. v{1} at {2}", i + 1, versions[i].ToString(), at) + "\n";
        }
        historyString_ = text;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("InstallationInfo: the history text cannot be built: ") + e.what());
        historyString_.clear();
    }
    return historyString_;
}

const std::string& InstallationInfo::InfoString() {
    if (!infoString_.empty()) return infoString_;
    infoString_ = "Launch Type: " + EnumNames::ToString(LaunchType()) + "\n\n" + HistoryString();
    return infoString_;
}

}  // namespace Tarrow::Modules::InstallationInfo
