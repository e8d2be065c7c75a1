#pragma once
// The package's static service: texts by key in the current language with English as the fallback.
// The language is chosen once at start from the stored code ("LocalizationCurrentLanguage") or the
// device language. Diagnostics go straight to the engine log; nothing here throws for a missing key.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localization/LocalizationDictionary.h"
#include "localization/LocalizationSettings.h"
#include "platform/DeviceLanguage.h"

namespace Platform {
class PreferenceStore;
}

namespace Quorvin::Localization::Core {

class LocalizationController {
public:
    static constexpr std::string_view ProductNameKey = "app_name";
    static constexpr std::string_view CurrentLanguageKey = "LocalizationCurrentLanguage";

    // What the package asks of the platform: the preference store, the device language and the
    // application's product name. Set by the app before the settings register.
    static void SetPlatform(std::shared_ptr<Platform::PreferenceStore> preferences,
                            Platform::DeviceLanguage deviceLanguage, std::string productName);
    // The settings record has been loaded: it becomes the settings and the language is chosen.
    static void RegisterSettings(std::shared_ptr<LocalizationSettings> settings);
    // Back to the state before any settings registered (a fresh process, in tests).
    static void Reset();

    static std::string Get(const std::string& key);
    static std::optional<std::string> Get(const std::string& key,
                                          const std::optional<std::string>& fallbackValue);
    static std::optional<std::string> Get(const std::string& key,
                                          const std::optional<std::string>& fallbackValue,
                                          const std::vector<std::string>& parameters);
    template <class E>
    requires std::is_enum_v<E>
    static std::string Get(E value) { return Get(std::string(ToString(value))); }

    static bool TryGetKey(std::string_view value, std::string& key);
    static std::string ProductName();

    static void Initialize();
    static void ChangeLanguage(Platform::DeviceLanguage newLanguage);
    static void ChangeLanguageWithoutSave(Platform::DeviceLanguage newLanguage);

    using Listener = std::function<void()>;
    static int SubscribeOnLocalizationUpdate(Listener listener);
    static void UnsubscribeOnLocalizationUpdate(int token);

    static Platform::DeviceLanguage CurrentLanguage();
    static std::shared_ptr<LocalizationDictionary> CurrentLanguageDictionary();
    static void SetCurrentLanguageDictionary(const std::shared_ptr<LocalizationDictionary>& dictionary);
    static std::shared_ptr<LocalizationDictionary> FallbackLanguageDictionary();
    static void SetFallbackLanguageDictionary(const std::shared_ptr<LocalizationDictionary>& dictionary);
    static LocalizationSettings* Settings();

    static std::optional<std::string> GetISOCountryCodeFromLanguage(Platform::DeviceLanguage language);
    static Platform::DeviceLanguage GetLanguageFromISOLanguageCode(std::string_view isoCode);
    static Platform::DeviceLanguage GetLanguageFromISOCountryCode(std::string_view isoCode);
    static std::string GetLanguageNameInNativeLanguage(Platform::DeviceLanguage language);

    static Platform::DeviceLanguage GetDeviceSupportedSystemLanguage();
    static std::vector<Platform::DeviceLanguage> GetSupportedLanguages();
    static std::vector<std::string> GetSupportedLanguagesCodes();
    static bool IsUnhandledLanguage(Platform::DeviceLanguage language);

    static std::string GetValueForLanguage(const std::string& key, Platform::DeviceLanguage language);
    static std::map<Platform::DeviceLanguage, std::string> GetValueForEachLanguage(const std::string& key);

    static std::string GetShortDateLocalization();
    static std::string GetLongDateLocalization();
    static std::string GetMonthLocalization(int month);
    static std::string GetShortMonthLocalization(int month);
    static std::string GetDayLocalization(int day);
    static std::string GetShortDayLocalization(int day);

private:
    struct State;
    static State& Data();
    static void RaiseUpdate();
};

}  // namespace Quorvin::Localization::Core
