#pragma once
// Recommends the game: a short message with the configured store link goes straight to the first
// installed messenger of the country's list, or through the system chooser when none is installed. A
// failed direct share moves on to the next installed app of the list and finally to the chooser, never
// back to the app that failed. Everything comes from the remote value "SharingConfig"; without it
// nothing is shared. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Tarrow/Framework/Singleton.h"
#include "Tarrow/Modules/Sharing/ISharePlatform.h"

namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}  // namespace Tarrow::Modules::RemoteConfigSystem

namespace Tarrow::Modules::Sharing {

class ShareManager : public Singleton<ShareManager> {
    friend class Singleton<ShareManager>;

public:
    static constexpr std::string_view RemoteConfigKey = "SharingConfig";
    static constexpr std::string_view SharePopupDefaultTitle = "Share Via";
    static constexpr std::string_view DefaultCountryConfigLangPattern = "Default";
    static constexpr std::string_view DefaultMessageKey = "qv_share_check_this";
    static constexpr std::string_view DefaultMessage = "Please check this app: ";

    struct SharingCountryConfig {
        // A part of the device language's name ("English"); "Default" or empty marks the fallback entry.
        std::optional<std::string> SystemLangPattern;
        std::optional<std::vector<std::string>> SharingAppPriority;
    };

    // The record of "SharingConfig"; absent members are absent in the JSON.
    struct SharingConfig {
        std::optional<std::string> AppLink;
        std::optional<std::string> SharingPopupTitle;
        std::optional<std::string> SharingSubject;
        std::optional<std::vector<std::string>> SharingMessages;
        std::optional<std::vector<SharingCountryConfig>> CountryConfigs;
        // Both default when the JSON has none; a list given replaces the default, never joins it.
        std::optional<std::vector<std::string>> SharingAppPriorityUS;
        std::optional<std::vector<std::string>> SharingAppPriority;

        static std::vector<std::string> DefaultPriorityUS() { return {"facebook", "whatsapp"}; }
        static std::vector<std::string> DefaultPriority() { return {"whatsapp", "facebook"}; }
        // The JSON text as the manager reads it; raises JsonSerializationException when it does not fit.
        static SharingConfig Parse(std::string_view json);
    };

    // Absent until "SharingConfig" has been applied.
    const std::optional<SharingConfig>& Config() const { return config_; }
    // The platform made at initialisation; null before.
    ISharePlatform* SharePlatform() const { return sharePlatform_.get(); }
    const std::optional<std::vector<std::string>>& AppPriorityList() const { return appPriorityList_; }
    int CurrentSharingAppIndex() const { return currentSharingAppIndex_; }

    // Makes the platform, keeps the service, follows its config-ready event and applies the value now; a
    // value that does not parse raises here (and is only logged on a later event), the previous one stays.
    void Initialize(RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem);

    // Every argument may be empty: the configured texts apply.
    void Share(ShareImage image = {}, std::function<void()> onShare = {}, const std::string& customSharingMessage = {},
               const std::string& customSharingPopupTitle = {}, const std::string& customSharingSubject = {});

    std::string CreateSharingMessage(const std::string& customSharingMessage);
    std::string GetPopupTitle(const std::string& customSharingPopupTitle) const;
    std::string GetSubject(const std::string& customSharingSubject) const;
    // The chooser list of the device language's country entry, or of the fallback entry; else empty.
    std::vector<std::string> GetPriorityList() const;

    // Back to the state before Initialize; tests and a second app start in one process.
    void ResetForTests();
    // Which of `count` messages is drawn (0 to count - 1); none restores the uniform draw.
    void SetMessageDrawForTests(std::function<int(int count)> draw) { draw_ = std::move(draw); }

private:
    ShareManager() = default;

    void ApplyConfig();
    void OnConfigReady();
    void ShareFromCurrentIndex(const std::function<void()>& onShare, const std::string& customSharingMessage,
                               const std::string& customSharingPopupTitle, const std::string& customSharingSubject);
    void OnShareResult(bool shared);
    int DrawMessage(int count);

    std::optional<SharingConfig> config_;
    RemoteConfigSystem::IRemoteConfigSystem* remoteConfig_ = nullptr;
    std::optional<std::vector<std::string>> appPriorityList_;
    std::unique_ptr<ISharePlatform> sharePlatform_;
    int currentSharingAppIndex_ = 0;
    ShareImage currentSharedImage_;
    // Events of an earlier service (or an earlier start) find it changed and do nothing.
    std::shared_ptr<int> subscription_;
    std::function<int(int)> draw_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace Tarrow::Modules::Sharing
