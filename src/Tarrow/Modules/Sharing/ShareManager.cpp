/*
 * A share goes to the first installed messenger of a configured priority list and, when that
 * fails, to the next one, until the system chooser is left as the last way out. Initialize creates
 * the platform and subscribes to config-ready; ApplyConfig fills config_ and appPriorityList_ at
 * once and again on each event. Share stores the picture and resets the index, and OnShareResult
 * advances that index and enters the same search again. Until a configuration has been applied,
 * Share only calls onShare.
 */
#include "Tarrow/Modules/Sharing/ShareManager.h"

#include <algorithm>
#include <exception>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Modules/Sharing/SharePlatformFactory.h"
#include "Tarrow/Native/Native.h"
#include "localization/LocalizationController.h"
#include "platform/DeviceLanguage.h"

namespace Tarrow {

template <>
struct JsonContract<Modules::Sharing::ShareManager::SharingCountryConfig> {
    using T = Modules::Sharing::ShareManager::SharingCountryConfig;
    // The strings are the member names in the remote JSON, so they have to match the published
    // configuration, whatever the C++ fields are called.
    static constexpr auto Members() {
        return std::make_tuple(JsonField("SystemLangPattern", &T::SystemLangPattern),
                               JsonField("SharingAppPriority", &T::SharingAppPriority));
    }
};

template <>
struct JsonContract<Modules::Sharing::ShareManager::SharingConfig> {
    using T = Modules::Sharing::ShareManager::SharingConfig;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("AppLink", &T::AppLink), JsonField("SharingPopupTitle", &T::SharingPopupTitle),
                               JsonField("SharingSubject", &T::SharingSubject),
                               JsonField("SharingMessages", &T::SharingMessages),
                               JsonField("CountryConfigs", &T::CountryConfigs),
                               JsonField("SharingAppPriorityUS", &T::SharingAppPriorityUS),
                               JsonField("SharingAppPriority", &T::SharingAppPriority));
    }
};

}  // namespace Tarrow

namespace Tarrow::Modules::Sharing {

namespace {

using Quorvin::Localization::Core::LocalizationController;

// The key's text in the language in use, the key itself when it has none.
std::string Localized(const std::string& key) {
    return LocalizationController::Get(key, key).value_or(key);
}

// Everything but whatsapp is answered by the Messenger check, so a further SharingApp value would
// need a branch of its own.
bool IsInstalled(SharingApp app) {
    return app == SharingApp::whatsapp ? DeviceApps::DeviceApps::IsWhatsappInstalled()
                                       : DeviceApps::DeviceApps::IsFacebookMessengerInstalled();
}

}  // namespace

ShareManager::SharingConfig ShareManager::SharingConfig::Parse(std::string_view json) {
    // The serializer adds to a list the record already holds, so the defaults are filled in afterwards:
    // a configured order must not run on into the default one, which would offer a failed app again.
    auto config = DataCache::Deserialize<SharingConfig>(json);
    // Only an unset list gets the default. One that is set but empty stays empty, and the search
    // then goes straight to the chooser.
    if (!config.SharingAppPriorityUS) config.SharingAppPriorityUS = DefaultPriorityUS();
    if (!config.SharingAppPriority) config.SharingAppPriority = DefaultPriority();
    return config;
}

void ShareManager::Initialize(RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem) {
    // Clears the state of an earlier Initialize first, including its subscription token, so the
    // earlier listener does nothing from then on.
    ResetForTests();
    sharePlatform_ = SharePlatformFactory::Create();
    remoteConfig_ = remoteConfigSystem;
    // Without a configuration source config_ stays unset, and each Share call ends after onShare.
    if (!remoteConfig_) return;
    // This pointer is a token of life and its number means nothing. The listener holds it weakly,
    // so once subscription_ is reset or destroyed the listener returns without touching this
    // object.
    subscription_ = std::make_shared<int>(0);
    remoteConfig_->OnConfigReady().Subscribe(
        {this, "OnConfigReady", [this, alive = std::weak_ptr<int>(subscription_)] {
             if (!alive.expired()) OnConfigReady();
         }});
    // Values may be available before the first event, so they are applied right away. A parse
    // error is not caught here and reaches the caller of Initialize, unlike one in OnConfigReady.
    ApplyConfig();
}

void ShareManager::ResetForTests() {
    config_.reset();
    remoteConfig_ = nullptr;
    appPriorityList_.reset();
    sharePlatform_.reset();
    currentSharingAppIndex_ = 0;
    currentSharedImage_.reset();
    subscription_.reset();
    draw_ = nullptr;
}

// Parse throws before config_ or appPriorityList_ is assigned, which is why the previous
// configuration is still whole after an error.
void ShareManager::OnConfigReady() {
    try {
        ApplyConfig();
    } catch (const std::exception& error) {
        Debug::LogError(std::string("Sharing: \"") + std::string(RemoteConfigKey) +
                        "\" does not parse, the previous configuration stays (" + error.what() + ")");
    }
}

void ShareManager::ApplyConfig() {
    if (!remoteConfig_) return;
    const auto text = remoteConfig_->GetValueString(RemoteConfigKey);
    // A missing or empty value changes nothing: what was applied before stays in force.
    if (!text || text->empty()) return;
    config_ = SharingConfig::Parse(*text);
    // The country is read when the configuration is applied, not at each share, so a changed
    // country code takes effect with the next config-ready.
    appPriorityList_ = Native::CountryCode() == "US" ? config_->SharingAppPriorityUS : config_->SharingAppPriority;
}

void ShareManager::Share(ShareImage image, std::function<void()> onShare, const std::string& customSharingMessage,
                         const std::string& customSharingPopupTitle, const std::string& customSharingSubject) {
    if (!config_ || !sharePlatform_) {
        // The callback runs even though nothing is shared, so a caller that waits for it can go
        // on.
        if (onShare) onShare();
        return;
    }
    // Kept in a member because a retry may need the picture after Share has returned.
    currentSharedImage_ = std::move(image);
    currentSharingAppIndex_ = 0;
    ShareFromCurrentIndex(onShare, customSharingMessage, customSharingPopupTitle, customSharingSubject);
}

void ShareManager::ShareFromCurrentIndex(const std::function<void()>& onShare, const std::string& customSharingMessage,
                                         const std::string& customSharingPopupTitle,
                                         const std::string& customSharingSubject) {
    if (appPriorityList_) {
        const auto& list = *appPriorityList_;
        // The search goes on from the stored index. With the list A, B, C where A is not
        // installed, B is tried at index 1; if B fails, OnShareResult makes the index 2 and C
        // follows. Names that do not parse are skipped like apps that are not installed.
        for (size_t i = static_cast<size_t>(std::max(currentSharingAppIndex_, 0)); i < list.size(); ++i) {
            const auto app = SharingAppNames::Parse(list[i]);
            if (!app || !IsInstalled(*app)) continue;
            // Stored before the platform call, because the result callback may run inside that
            // call, as it does when the Android share facility is missing, and then counts on from
            // this index.
            currentSharingAppIndex_ = static_cast<int>(i);
            if (onShare) onShare();
            sharePlatform_->Share(*app, CreateSharingMessage(customSharingMessage), currentSharedImage_,
                                  [this](bool shared) { OnShareResult(shared); });
            return;
        }
    }
    // Reached when no list is set or no usable app is left in it. The chooser reports nothing
    // back, so the sequence ends here.
    if (onShare) onShare();
    sharePlatform_->ShowChooser(GetPopupTitle(customSharingPopupTitle), CreateSharingMessage(customSharingMessage),
                                GetSubject(customSharingSubject), currentSharedImage_, GetPriorityList());
}

void ShareManager::OnShareResult(bool shared) {
    // Success ends the sequence. The platform is checked too, since a late result may arrive after
    // ResetForTests has cleared it.
    if (shared || !sharePlatform_) return;
    ++currentSharingAppIndex_;
    // The null onShare keeps the caller's callback from running again for each further app. Once
    // the index reaches the list's size, the loop is skipped and the chooser opens.
    ShareFromCurrentIndex(nullptr, {}, {}, {});
}

// Both bounds are inclusive, so a count of 3 gives 0, 1 or 2. The count must be at least 1, which
// the caller ensures by checking for an empty list. A set draw_ replaces the random choice.
int ShareManager::DrawMessage(int count) {
    if (draw_) return draw_(count);
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

// A custom message wins over a drawn configured one, and the localized default is the last resort.
// The app link is added in all three cases: "Hi" with the link L becomes "Hi", a blank line and L.
std::string ShareManager::CreateSharingMessage(const std::string& customSharingMessage) {
    std::string message = !customSharingMessage.empty()
                              ? customSharingMessage
                              : LocalizationController::Get(std::string(DefaultMessageKey), std::string(DefaultMessage))
                                    .value_or(std::string(DefaultMessage));
    if (!config_) return message;
    if (customSharingMessage.empty() && config_->SharingMessages && !config_->SharingMessages->empty()) {
        const auto& messages = *config_->SharingMessages;
        const int index = DrawMessage(static_cast<int>(messages.size()));
        // The index is checked because draw_ may return any number. An index out of range or an
        // empty entry leaves the default message in place.
        if (index >= 0 && static_cast<size_t>(index) < messages.size() && !messages[index].empty())
            message = Localized(messages[index]);
    }
    if (config_->AppLink && !config_->AppLink->empty()) message += "\n\n" + *config_->AppLink;
    return message;
}

std::string ShareManager::GetPopupTitle(const std::string& customSharingPopupTitle) const {
    if (!customSharingPopupTitle.empty()) return customSharingPopupTitle;
    // Configured and default titles both pass through Localized, which returns a key without a
    // text unchanged, so the configuration may also hold a finished title.
    const std::string key = config_ && config_->SharingPopupTitle && !config_->SharingPopupTitle->empty()
                                ? *config_->SharingPopupTitle
                                : std::string(SharePopupDefaultTitle);
    return Localized(key);
}

std::string ShareManager::GetSubject(const std::string& customSharingSubject) const {
    if (!customSharingSubject.empty()) return customSharingSubject;
    // With no configured subject the product name is used as it is, without a lookup by key.
    if (!config_ || !config_->SharingSubject || config_->SharingSubject->empty())
        return LocalizationController::ProductName();
    return Localized(*config_->SharingSubject);
}

// Only passed to the chooser as a hint; the direct search uses appPriorityList_ instead. Without a
// matching entry, or when that entry has no list, the result is empty.
std::vector<std::string> ShareManager::GetPriorityList() const {
    if (!config_ || !config_->CountryConfigs) return {};
    const auto& entries = *config_->CountryConfigs;
    const std::string language = Platform::ToString(Native::Device().Language);
    // Points into config_, so it is good only within this call; the list is returned as a copy.
    const SharingCountryConfig* chosen = nullptr;
    for (const auto& entry : entries)
        if (entry.SystemLangPattern && language.find(*entry.SystemLangPattern) != std::string::npos) {
            // The first match in configured order wins. A pattern matches anywhere in the
            // language's name and case counts: for a name "German", "man" would match and "german"
            // would not.
            chosen = &entry;
            break;
        }
    if (!chosen)
        for (const auto& entry : entries)
            if (!entry.SystemLangPattern || entry.SystemLangPattern->empty() ||
                *entry.SystemLangPattern == DefaultCountryConfigLangPattern) {
                // Reached only when no pattern matched: the first entry without a pattern, or with
                // the default one, takes over.
                chosen = &entry;
                break;
            }
    if (!chosen || !chosen->SharingAppPriority) return {};
    return *chosen->SharingAppPriority;
}

}  // namespace Tarrow::Modules::Sharing
