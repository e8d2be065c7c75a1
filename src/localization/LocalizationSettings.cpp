/*
 * Builds the settings record and its language dictionaries from JSON files, then answers which
 * languages are offered and which dictionary serves them. Load reads the settings first, because
 * they decide which text files are opened. English is kept apart from the additional languages,
 * since it is the fallback for each of them. Read errors are logged and replaced by defaults or an
 * absent dictionary rather than passed on to the caller.
 */
#include "localization/LocalizationSettings.h"

#include <algorithm>

#include "localization/LocalizationController.h"
#include "localization/LocalizationLanguageCodes.h"
#include "platform/Files.h"
#include "platform/JsonText.h"
#include "platform/LogSink.h"

namespace Quorvin::Localization::Core {

using Platform::DeviceLanguage;

// The order sets the precedence: English is offered whatever the flags say, useOnlyEnglish
// overrides supportAllLanguages, and the explicit list counts only when both flags are false.
bool LocalizationSettings::IsLanguageSupported(DeviceLanguage language) const {
    if (language == DeviceLanguage::English) return true;
    if (useOnlyEnglish) return false;
    if (supportAllLanguages) return true;
    return std::find(supportedLanguages.begin(), supportedLanguages.end(), language) !=
           supportedLanguages.end();
}

// The result can be null, also for English, when the English texts could not be loaded.
std::shared_ptr<LocalizationDictionary> LocalizationSettings::GetLanguageDictionary(
    DeviceLanguage language) const {
    if (language == DeviceLanguage::English) return englishLanguageDictionary;
    for (const auto& dictionary : additionalLanguageDictionary)
        if (dictionary && dictionary->language == language) return dictionary;
    Platform::LogSink::Instance().Info("Localization Dictionary for " +
                                       std::string(Platform::ToString(language)) +
                                       " not found! Using English.");
    return englishLanguageDictionary;
}

void LocalizationSettings::EnsureGameNameWildCard() {
    // Replaces an "{app_name}" entry from the settings file but keeps its position among the
    // wildcards; a new entry goes last. Load does not call this itself.
    wildcards.Set("{app_name}", LocalizationController::ProductName());
}

namespace {

void LogLoadError(const std::string& text) {
    Platform::LogSink::Instance().Error(text);
}

}  // namespace

std::shared_ptr<LocalizationDictionary> LocalizationSettings::LoadDictionary(const std::string& file,
                                                                             DeviceLanguage language) {
    auto text = Platform::Files::ReadText(file);
    if (!text) return nullptr;
    try {
        const auto json = Platform::JsonText::Parse(*text);
        // Thrown inside the try so that a wrong shape takes the same path as a syntax error:
        // logged, and no dictionary returned.
        if (!json.is_object()) throw std::runtime_error("not a JSON object of key to text");
        auto dictionary = std::make_shared<LocalizationDictionary>();
        dictionary->language = language;
        dictionary->name = std::string(Platform::ToString(language)) + "Dictionary";
        StringStringDictionary parsed;
        for (const auto& [key, value] : json.items()) {
            // One value that is not a string rejects the whole file, so a language is never loaded
            // in part.
            if (!value.is_string()) throw std::runtime_error("the text of \"" + key + "\" is not a string");
            parsed.Set(key, value.get<std::string>());
        }
        // The dictionary is still empty here, so AddJsonData has no earlier keys to report as
        // overwritten.
        dictionary->AddJsonData(parsed, file);
        return dictionary;
    } catch (const std::exception& error) {
        LogLoadError("Localization: " + file +
                     " cannot be read, its language falls back to English: " + error.what());
        return nullptr;
    }
}

std::shared_ptr<LocalizationSettings> LocalizationSettings::Load(const std::string& settingsFile,
                                                                 const std::string& textsFolder) {
    auto settings = std::make_shared<LocalizationSettings>();
    if (auto text = Platform::Files::ReadText(settingsFile)) {
        try {
            const auto json = Platform::JsonText::Parse(*text);
            // Filled separately and moved into `settings` only at the end. An error halfway, such
            // as an unknown language after the flags were read, therefore leaves every setting at
            // its default.
            LocalizationSettings read;
            read.useOnlyEnglish = json.value("useOnlyEnglish", read.useOnlyEnglish);
            read.supportAllLanguages = json.value("supportAllLanguages", read.supportAllLanguages);
            for (const auto& name : json.value("supportedLanguages", std::vector<std::string>{})) {
                auto language = Platform::ParseDeviceLanguage(name);
                if (!language) throw std::runtime_error("unknown language \"" + name + "\"");
                read.supportedLanguages.push_back(*language);
            }
            // The named copy must outlive the loop, because items() only refers to its object. The
            // order of entries matters: FormatWildCards applies them in that order.
            const auto wildcards = json.value("wildcards", nlohmann::ordered_json::object());
            for (const auto& [placeholder, value] : wildcards.items())
                read.wildcards.Set(placeholder, value.get<std::string>());
            *settings = std::move(read);
        } catch (const std::exception& error) {
            LogLoadError("Localization: " + settingsFile +
                         " cannot be read, using the default settings: " + error.what());
        }
    } else {
        LogLoadError("Localization: no settings file " + settingsFile + ", using the default settings");
    }

    // The code is the file name: "pt" becomes "pt.json" in textsFolder.
    const auto fileOf = [&](std::string_view code) {
        return Platform::Files::Join(textsFolder, std::string(code) + ".json");
    };
    settings->englishLanguageDictionary = LoadDictionary(fileOf("en"), DeviceLanguage::English);
    if (!settings->englishLanguageDictionary)
        LogLoadError("Localization: no English texts in " + textsFolder);
    // Must follow the English load, which is needed in this mode too.
    if (settings->useOnlyEnglish) return settings;
    for (DeviceLanguage language : LocalizationLanguageCodes::AllLanguages()) {
        auto code = LocalizationLanguageCodes::CodeOf(language);
        // English is already loaded, and a language without a code has no file name to look for.
        if (language == DeviceLanguage::English || !code || !settings->IsLanguageSupported(language))
            continue;
        // A supported language need not have a file. It is left out here, and
        // GetLanguageDictionary then answers with English.
        if (!Platform::Files::Exists(fileOf(*code))) continue;
        if (auto dictionary = LoadDictionary(fileOf(*code), language))
            settings->additionalLanguageDictionary.push_back(std::move(dictionary));
    }
    return settings;
}

}  // namespace Quorvin::Localization::Core
