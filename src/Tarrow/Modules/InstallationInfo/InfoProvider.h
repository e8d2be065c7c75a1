#pragma once
// Decides the launch type once, in the constructor, from the installed version in the store it is
// given, and records the current version with its first-run time (UTC seconds) whenever it changes.
// A stored value or an app version that does not parse is logged; the launch then counts as Normal and
// nothing is written that run.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarrow/Modules/InstallationInfo/IInfoProvider.h"

namespace Tarrow::Modules::InstallationInfo {

class InfoProvider : public IInfoProvider {
public:
    static constexpr std::string_view InstalledVersionKey = "inst_info_installed_version";
    static constexpr std::string_view VersionHistoryKey = "inst_info_version_history";
    static constexpr std::string_view FirstRunHistoryKey = "inst_info_first_run_history";

    using HasKeyFunc = std::function<bool(std::string_view key)>;
    using LoadStringFunc = std::function<std::optional<std::string>(std::string_view key)>;
    using SaveStringFunc = std::function<void(std::string_view key, std::string_view text)>;

    InfoProvider(VersionNumber emulatedFirstVersion, std::string appVersionText, HasKeyFunc hasKey,
                 LoadStringFunc loadString, SaveStringFunc saveString);

    LaunchTypes LaunchType() const override { return launchType_; }
    const std::vector<VersionNumber>& VersionHistory() override;
    const std::vector<DateTime>& FirstRunHistory() override;

    // The app's version text parsed; none when it is no version.
    static std::optional<VersionNumber> CurrentVersion(std::string_view appVersionText);
    static std::string WriteVersionHistory(const std::vector<VersionNumber>& history);
    static std::string WriteFirstRunHistory(const std::vector<DateTime>& history);
    // Raise std::runtime_error for a text that is not such a list.
    static std::vector<VersionNumber> ReadVersionHistory(std::string_view json);
    static std::vector<DateTime> ReadFirstRunHistory(std::string_view json);

private:
    void Decide(const VersionNumber& emulatedFirstVersion, const std::string& appVersionText);
    // Both stored histories, which must read and agree in length.
    void LoadHistories();
    void RecordCurrentVersion(const VersionNumber& current);

    LaunchTypes launchType_ = LaunchTypes::Normal;
    std::optional<std::vector<VersionNumber>> versionHistory_;
    std::optional<std::vector<DateTime>> firstRunHistory_;
    HasKeyFunc hasKey_;
    LoadStringFunc loadString_;
    SaveStringFunc saveString_;
};

}  // namespace Tarrow::Modules::InstallationInfo
