#pragma once
// The launch type and installed-version history of this process, decided by a start-up hook before the
// first scene (the app registers it) and summed up for the crash reporter's log and the debug page.
// Before the hook has run the launch counts as Normal with no history.

#include <memory>
#include <string>
#include <vector>

#include "Tarrow/Modules/InstallationInfo/IInfoProvider.h"

namespace Tarrow::Modules::InstallationInfo {

class InstallationInfo {
public:
    static constexpr VersionNumber EmulatedFirstVersion{0, 0, 1};

    // The start-up hook: the provider over the keyed store and the device's app version.
    static void Initialize();
    // A provider of the caller's (tests); the summaries are built again.
    static void SetProvider(std::shared_ptr<IInfoProvider> provider);
    static IInfoProvider* Provider() { return ProviderSlot().get(); }

    static LaunchTypes LaunchType();
    static std::vector<VersionNumber> VersionHistory();
    static std::vector<DateTime> FirstRunHistory();
    // The second-to-last history entry, 0.0 with fewer than two.
    static VersionNumber PreviousVersion();
    // One line "#n. v<version> at <local time>" per entry; built once.
    static const std::string& HistoryString();
    // "Launch Type: <name>", an empty line, then the history; built once, never fails.
    static const std::string& InfoString();

    // The local time as the history lines show it.
    static std::string LocalText(const DateTime& utc);

private:
    static std::shared_ptr<IInfoProvider>& ProviderSlot();
    static inline std::string infoString_;
    static inline std::string historyString_;
};

}  // namespace Tarrow::Modules::InstallationInfo
