/*
 * Turns text keys into texts of the current language and keeps the process-wide settings,
 * dictionaries and listeners this needs. SetPlatform has to come first, then RegisterSettings,
 * which picks a language through Initialize. Both Initialize and ChangeLanguage switch through
 * ChangeLanguageWithoutSave, which swaps the dictionary and then calls the listeners so that they
 * can fetch their texts again. Get with a key alone tries the current dictionary, then the English
 * one, then returns the key; the overloads with a fallback value read the current dictionary
 * alone. The date, month and day helpers build keys and patterns on top of the same Get.
 */
#include "localization/LocalizationController.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <stdexcept>

#include "localization/LocalizationFormat.h"
#include "localization/LocalizationLanguageCodes.h"
#include "localization/LocalizationStringHelper.h"
#include "platform/LogSink.h"
#include "platform/PreferenceStore.h"

namespace Quorvin::Localization::Core {

using Platform::DeviceLanguage;

struct LocalizationController::State {
    std::shared_ptr<Platform::PreferenceStore> preferences;
    DeviceLanguage deviceLanguage = DeviceLanguage::English;
    std::string productName;
    std::shared_ptr<LocalizationSettings> settings;
    DeviceLanguage currentLanguage = DeviceLanguage::Afrikaans;  // the enumeration's first value
    // Weak: a dictionary counts only while its record exists.
    std::weak_ptr<LocalizationDictionary> current;
    // Filled from englishLanguageDictionary by Initialize, whatever language is chosen afterwards.
    std::weak_ptr<LocalizationDictionary> fallback;
    std::vector<std::pair<int, Listener>> listeners;
    // Starts at 1 because 0 is the answer for a refused subscription. Reset leaves it alone, so a
    // token from before a Reset cannot match a later listener.
    int nextToken = 1;
};

namespace {

void Info(const std::string& text) {
    Platform::LogSink::Instance().Info(text);
}
void Warning(const std::string& text) {
    Platform::LogSink::Instance().Warning(text);
}

// These are the middle parts of text keys, so their spelling must match the dictionaries, and
// their order is the calendar's because NamedKeyText indexes by number.
const char* const kMonths[] = {"january", "february", "march",     "april",   "may",      "june",
                               "july",    "august",   "september", "october", "november", "december"};
const char* const kDays[] = {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    return Helpers::LocalizationStringHelper::ReplaceAll(std::move(text), from, to, false);
}

// The text of prefix + names[number - 1] + suffix; the empty text for a number out of range.
template <std::size_t N>
std::string NamedKeyText(const char* prefix, const char* const (&names)[N], int number, const char* suffix) {
    // Numbers count from 1. Month 3 with an empty suffix reads names[2] and asks for
    // "lc_months_march"; 0 and 13 give the empty text without any lookup.
    if (number < 1 || number > static_cast<int>(N)) return {};
    return LocalizationController::Get(std::string(prefix) + names[number - 1] + suffix);
}

std::tm LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The _r form fills the caller's own struct instead of the buffer that localtime shares
    // between calls.
    localtime_r(&now, &local);
    return local;
}

}  // namespace

// The state is built on the first call, so code that runs during static initialization can already
// use it.
LocalizationController::State& LocalizationController::Data() {
    static State state;
    return state;
}

void LocalizationController::SetPlatform(std::shared_ptr<Platform::PreferenceStore> preferences,
                                         DeviceLanguage deviceLanguage, std::string productName) {
    auto& state = Data();
    state.preferences = std::move(preferences);
    state.deviceLanguage = deviceLanguage;
    state.productName = std::move(productName);
}

// The settings must be stored before Initialize, which reads them from the shared state and
// returns at once if there are none.
void LocalizationController::RegisterSettings(std::shared_ptr<LocalizationSettings> settings) {
    Data().settings = std::move(settings);
    Initialize();
    // Called here as well because ChangeLanguageWithoutSave reaches its own call only for a
    // supported language.
    if (Data().settings) Data().settings->EnsureGameNameWildCard();
}

// The preference store, device language and product name survive, so settings can be registered
// again without another SetPlatform. The listeners are dropped without being called.
void LocalizationController::Reset() {
    auto& state = Data();
    state.settings.reset();
    state.currentLanguage = DeviceLanguage::Afrikaans;
    state.current.reset();
    state.fallback.reset();
    state.listeners.clear();
}

std::string LocalizationController::Get(const std::string& key) {
    if (key.empty()) return key;
    std::optional<std::string> value;
    // A key that is present but has no text counts as missing and moves on to English, while an
    // empty text counts as found and is returned.
    if (auto current = CurrentLanguageDictionary(); current && current->TryGetValue(key, value) && value)
        return *value;
    if (auto fallback = FallbackLanguageDictionary(); fallback && fallback->TryGetValue(key, value) && value)
        return *value;
    Info("Key: " + key + " not found even in the fallback language!");
    return key;
}

// Does not consult the English dictionary and logs nothing: a key missing from the current
// language gives the caller's fallback straight away.
std::optional<std::string> LocalizationController::Get(const std::string& key,
                                                       const std::optional<std::string>& fallbackValue) {
    auto current = CurrentLanguageDictionary();
    if (key.empty() || !current) return fallbackValue;
    std::optional<std::string> value;
    // A key that is present without a text returns an empty optional here, not fallbackValue, so
    // callers must be ready for no value even when they passed a fallback.
    if (current->TryGetValue(key, value)) return value;
    return fallbackValue;
}

std::optional<std::string> LocalizationController::Get(const std::string& key,
                                                       const std::optional<std::string>& fallbackValue,
                                                       const std::vector<std::string>& parameters) {
    // The fallback serves as the format until the current dictionary supplies one, so parameters
    // are filled into it too. With the fallback "Level {0}", the parameter "7" and an unknown key,
    // the result is "Level 7".
    std::optional<std::string> format = fallbackValue;
    auto current = CurrentLanguageDictionary();
    std::optional<std::string> value;
    if (!key.empty() && current && current->TryGetValue(key, value)) format = value;
    // Reached with no format when the key is present without a text, or when it is missing and
    // there is no fallback.
    if (!format) return fallbackValue;
    auto formatted = LocalizationFormat::Format(*format, parameters);
    // If formatting gives nothing, the fallback goes out as it was passed, with its placeholders
    // unfilled.
    return formatted ? formatted : fallbackValue;
}

// The reverse lookup, from text to key, searches the English dictionary alone, whatever the
// current language is. Without that dictionary it returns false and leaves key untouched.
bool LocalizationController::TryGetKey(std::string_view value, std::string& key) {
    auto fallback = FallbackLanguageDictionary();
    return fallback && fallback->TryGetKey(value, key);
}

std::string LocalizationController::ProductName() {
    // The overload with a fallback is used so that a missing key gives the platform's name rather
    // than "app_name"; value_or covers a key that is present without a text.
    return Get(std::string(ProductNameKey), Data().productName).value_or(Data().productName);
}

void LocalizationController::Initialize() {
    auto& state = Data();
    if (!state.settings) return;
    state.fallback = state.settings->englishLanguageDictionary;
    // A stored code is tried before useOnlyEnglish and the device language are looked at. With
    // "es" stored the choice is Spanish; with nothing stored and a device language the settings do
    // not support, it is English.
    if (state.preferences && state.preferences->HasKey(CurrentLanguageKey)) {
        try {
            ChangeLanguageWithoutSave(
                GetLanguageFromISOLanguageCode(state.preferences->GetString(CurrentLanguageKey)));
            return;
        } catch (const std::exception&) {
            // A stored choice that cannot be applied falls back to the device language below.
        }
    } else if (state.settings->useOnlyEnglish || !state.settings->IsLanguageSupported(state.deviceLanguage)) {
        ChangeLanguageWithoutSave(DeviceLanguage::English);
        return;
    }
    ChangeLanguageWithoutSave(state.deviceLanguage);
}

void LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage newLanguage) {
    auto& state = Data();
    // An unsupported language changes nothing and calls no listener.
    if (!state.settings || !state.settings->IsLanguageSupported(newLanguage)) return;
    state.currentLanguage = newLanguage;
    state.current = state.settings->GetLanguageDictionary(newLanguage);
    state.settings->EnsureGameNameWildCard();
    // Must stay last: listeners read the current language and dictionary back through this class,
    // and raised earlier they would fetch the old texts.
    RaiseUpdate();
}

void LocalizationController::ChangeLanguage(DeviceLanguage newLanguage) {
    // Listeners run before the code is stored, so one that reads the preference during the event
    // still sees the previous choice.
    ChangeLanguageWithoutSave(newLanguage);
    try {
        auto code = GetISOCountryCodeFromLanguage(newLanguage);
        if (code && Data().preferences) Data().preferences->SetString(CurrentLanguageKey, *code);
    } catch (const std::exception&) {
        // Not keeping the choice only means the device language decides at the next start.
    }
}

void LocalizationController::RaiseUpdate() {
    // A copy, so that a listener may subscribe or unsubscribe while the event runs.
    const auto listeners = Data().listeners;
    // A listener removed during this round is still called in it, and one added during the round
    // waits for the next.
    for (const auto& [token, listener] : listeners) listener();
}

int LocalizationController::SubscribeOnLocalizationUpdate(Listener listener) {
    auto& state = Data();
    // An empty function would throw when called by RaiseUpdate, so it is turned away with 0, a
    // token no listener ever gets.
    if (!listener) return 0;
    state.listeners.emplace_back(state.nextToken, std::move(listener));
    return state.nextToken++;
}

// An unknown token, 0 included, matches no entry and removes nothing.
void LocalizationController::UnsubscribeOnLocalizationUpdate(int token) {
    std::erase_if(Data().listeners, [token](const auto& entry) { return entry.first == token; });
}

DeviceLanguage LocalizationController::CurrentLanguage() {
    return Data().currentLanguage;
}
std::shared_ptr<LocalizationDictionary> LocalizationController::CurrentLanguageDictionary() {
    return Data().current.lock();
}
// Swaps the dictionary alone: CurrentLanguage keeps its value and no listener is called. The
// reference is weak, so someone else must keep the dictionary alive.
void LocalizationController::SetCurrentLanguageDictionary(
    const std::shared_ptr<LocalizationDictionary>& dictionary) {
    Data().current = dictionary;
}
std::shared_ptr<LocalizationDictionary> LocalizationController::FallbackLanguageDictionary() {
    return Data().fallback.lock();
}
void LocalizationController::SetFallbackLanguageDictionary(
    const std::shared_ptr<LocalizationDictionary>& dictionary) {
    Data().fallback = dictionary;
}
// The pointer is borrowed and null before registration; do not keep it across RegisterSettings or
// Reset, which may release the record.
LocalizationSettings* LocalizationController::Settings() {
    return Data().settings.get();
}

// Despite the name, the result is the language code that GetLanguageFromISOLanguageCode matches,
// which lets Initialize read back what ChangeLanguage stored.
std::optional<std::string> LocalizationController::GetISOCountryCodeFromLanguage(DeviceLanguage language) {
    if (auto code = LocalizationLanguageCodes::CodeOf(language)) return std::string(*code);
    Warning("No code found for language:" + std::string(Platform::ToString(language)));
    return std::nullopt;
}

DeviceLanguage LocalizationController::GetLanguageFromISOLanguageCode(std::string_view isoCode) {
    for (DeviceLanguage language : LocalizationLanguageCodes::AllLanguages())
        if (LocalizationLanguageCodes::CodeOf(language) == isoCode) return language;
    struct Alias {
        std::string_view Code;
        DeviceLanguage Language;
        const char* Message;
    };
    static constexpr Alias kAliases[] = {
        {"sp", DeviceLanguage::Spanish,
         "There is a folder named 'sp' which isn't the correct code for Spanish. The correct code is 'es'"},
        {"gr", DeviceLanguage::German,
         "There is a folder named 'gr' which isn't the correct code for German. The correct code is 'de'"},
        {"nb", DeviceLanguage::Norwegian,
         "There is a folder named 'nb' which isn't the correct code for Norwegian. The correct code is 'no'"},
        {"pt-BR", DeviceLanguage::Portuguese,
         "There is a folder named 'pt-BR' which isn't the correct code for Portuguese. The correct code is "
         "'pt'"},
    };
    // Aliases are tried only after the real codes. Here "gr" means German, whereas
    // GetLanguageFromISOCountryCode takes it as the country and answers Greek.
    for (const auto& alias : kAliases) {
        if (alias.Code != isoCode) continue;
        Warning(alias.Message);
        return alias.Language;
    }
    Warning("No language found for ISO code:" + std::string(isoCode));
    return DeviceLanguage::Unknown;
}

DeviceLanguage LocalizationController::GetLanguageFromISOCountryCode(std::string_view isoCode) {
    std::string code(isoCode);
    // The table is in lower case, so "BR" becomes "br" and finds Portuguese. The unsigned char
    // parameter matters because tolower is undefined for negative values other than EOF.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    struct Countries {
        DeviceLanguage Language;
        std::vector<std::string_view> Codes;
    };
    static const Countries kTable[] = {
        {DeviceLanguage::Spanish, {"ar", "bo", "cl", "co", "cr", "cu", "do", "ec", "es", "gq",
                                   "gt", "hn", "mx", "ni", "pa", "pe", "py", "sv", "uy", "ve"}},
        {DeviceLanguage::French, {"be", "bf", "cf", "cg", "ci", "dj", "fr", "ga", "gn", "ht",
                                  "km", "lu", "mc", "mg", "ne", "rw", "sc", "sn", "td", "tg"}},
        {DeviceLanguage::Portuguese, {"ao", "br", "cv", "gw", "mz", "pt", "st", "tl"}},
        {DeviceLanguage::German, {"at", "ch", "de", "li"}},
        {DeviceLanguage::Greek, {"cy", "gr"}},
        {DeviceLanguage::Italian, {"it"}},
        {DeviceLanguage::Turkish, {"tr"}},
        {DeviceLanguage::Indonesian, {"id"}},
    };
    for (const auto& row : kTable)
        if (std::find(row.Codes.begin(), row.Codes.end(), code) != row.Codes.end()) return row.Language;
    // Countries outside the table, and an empty code, give English rather than Unknown.
    return DeviceLanguage::English;
}

std::string LocalizationController::GetLanguageNameInNativeLanguage(DeviceLanguage language) {
    if (auto name = LocalizationLanguageCodes::NativeNameOf(language)) return std::string(*name);
    return Platform::ToString(language);
}

// Answers from the device language and settings alone; a language the player stored or switched to
// plays no part.
DeviceLanguage LocalizationController::GetDeviceSupportedSystemLanguage() {
    const auto* settings = Settings();
    const DeviceLanguage device = Data().deviceLanguage;
    if (!settings || settings->useOnlyEnglish || !settings->IsLanguageSupported(device))
        return DeviceLanguage::English;
    return device;
}

std::vector<DeviceLanguage> LocalizationController::GetSupportedLanguages() {
    // English is put in first and duplicates are skipped below, so it appears exactly once and
    // leads the list even if the settings omit it.
    std::vector<DeviceLanguage> languages{DeviceLanguage::English};
    const auto* settings = Settings();
    if (!settings || settings->useOnlyEnglish) return languages;
    const auto& candidates = settings->supportAllLanguages ? LocalizationLanguageCodes::AllLanguages()
                                                           : settings->supportedLanguages;
    for (DeviceLanguage language : candidates)
        if (std::find(languages.begin(), languages.end(), language) == languages.end())
            languages.push_back(language);
    return languages;
}

std::vector<std::string> LocalizationController::GetSupportedLanguagesCodes() {
    std::vector<std::string> codes;
    for (DeviceLanguage language : GetSupportedLanguages()) {
        auto code = LocalizationLanguageCodes::CodeOf(language);
        // Languages without a code are left out, and languages that share one contribute it once,
        // so this list can be shorter than GetSupportedLanguages and the two must not be paired by
        // index.
        if (code && std::find(codes.begin(), codes.end(), *code) == codes.end()) codes.emplace_back(*code);
    }
    return codes;
}

bool LocalizationController::IsUnhandledLanguage(DeviceLanguage language) {
    return language == DeviceLanguage::ChineseTraditional || language == DeviceLanguage::Unknown;
}

std::string LocalizationController::GetValueForLanguage(const std::string& key, DeviceLanguage language) {
    if (key.empty()) return key;
    std::optional<std::string> value;
    const auto* settings = Settings();
    auto dictionary = settings ? settings->GetLanguageDictionary(language) : nullptr;
    if (dictionary && dictionary->TryGetValue(key, value) && value) return *value;
    // Logged before English is tried, so the line also appears when the fallback then supplies the
    // text.
    Info("Key: " + key + " not found for language " + Platform::ToString(language) + "!");
    if (auto fallback = FallbackLanguageDictionary(); fallback && fallback->TryGetValue(key, value) && value)
        return *value;
    return key;
}

std::map<DeviceLanguage, std::string> LocalizationController::GetValueForEachLanguage(
    const std::string& key) {
    std::map<DeviceLanguage, std::string> values;
    const auto* settings = Settings();
    if (!settings) return values;
    // Languages lacking the text are left out of the map instead of being filled from English, so
    // gaps in the translations stay visible to the caller.
    for (DeviceLanguage language : GetSupportedLanguages()) {
        std::optional<std::string> value;
        auto dictionary = settings->GetLanguageDictionary(language);
        if (dictionary && dictionary->TryGetValue(key, value) && value)
            values.emplace(language, *value);
        else
            Info("Key " + key + " not found in " + Platform::ToString(language) + " dictionary.");
    }
    return values;
}

std::string LocalizationController::GetShortDateLocalization() {
    const std::tm today = LocalToday();
    std::string pattern = Get("lc_date_display_way_short");
    // The translated pattern sets the order of the parts. "dd/mm/yyyy" becomes "{0}/{1}/{2}", and
    // 5 March 2024 gives "05/03/2024"; "mm/dd/yyyy" gives "03/05/2024" from the same arguments.
    pattern = ReplaceAll(ReplaceAll(ReplaceAll(pattern, "dd", "{0}"), "mm", "{1}"), "yyyy", "{2}");
    // Padded in place: gcc 12 at -O3 takes a literal joined to a number's text for an overlapping copy.
    auto twoDigits = [](int value) {
        std::string text = std::to_string(value);
        if (value < 10) text.insert(text.begin(), '0');
        return text;
    };
    // tm_mon counts from 0 and tm_year from 1900, so March 2024 arrives as 2 and 124.
    return LocalizationFormat::Format(pattern, {twoDigits(today.tm_mday), twoDigits(today.tm_mon + 1),
                                                std::to_string(today.tm_year + 1900)})
        .value_or(pattern);
}

std::string LocalizationController::GetLongDateLocalization() {
    const std::tm today = LocalToday();
    std::string pattern = Get("lc_date_display_way_long");
    pattern = ReplaceAll(ReplaceAll(ReplaceAll(pattern, "Day", "{0}"), "Month", "{1}"), "Year", "{2}");
    // The day is not padded here, and the month is its localized name: "Day Month Year" gives "5
    // March 2024" with English texts. If formatting fails, the pattern is returned with its
    // numbered placeholders.
    return LocalizationFormat::Format(pattern,
                                      {std::to_string(today.tm_mday), GetMonthLocalization(today.tm_mon + 1),
                                       std::to_string(today.tm_year + 1900)})
        .value_or(pattern);
}

std::string LocalizationController::GetMonthLocalization(int month) {
    return NamedKeyText("lc_months_", kMonths, month, "");
}
std::string LocalizationController::GetShortMonthLocalization(int month) {
    return NamedKeyText("lc_months_", kMonths, month, "_short");
}
// Day 1 is Sunday and 7 is Saturday, so a tm_wday value, which starts at 0, needs 1 added.
std::string LocalizationController::GetDayLocalization(int day) {
    return NamedKeyText("lc_days_", kDays, day, "");
}
std::string LocalizationController::GetShortDayLocalization(int day) {
    return NamedKeyText("lc_days_", kDays, day, "_short");
}

}  // namespace Quorvin::Localization::Core
