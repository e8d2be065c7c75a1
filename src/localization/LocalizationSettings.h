#pragma once
// The package's settings record: which languages are offered, the language records and the literal
// wildcards. Loaded from the app's assets; registering it with the controller chooses the language.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LocalizationDictionary.h"
#include "localization/StringStringDictionary.h"
#include "platform/DeviceLanguage.h"

namespace Quorvin::Localization::Core {

class LocalizationSettings {
public:
    static constexpr std::string_view DefaultTarrowLocalizationPath =
        "Assets/Tarrow/Modules/Localization/LocalizationFiles/Default";
    static constexpr std::string_view DefaultTestRunnerLocalization =
        "Packages/com.quorvin.localization/Tests/Localization";

    bool useOnlyEnglish = false;
    bool supportAllLanguages = true;
    std::vector<Platform::DeviceLanguage> supportedLanguages;
    std::vector<std::string> jsonFolderPaths{"Assets/Localization/Pellamar",
                                             std::string(DefaultTarrowLocalizationPath),
                                             std::string(DefaultTestRunnerLocalization)};
    std::shared_ptr<LocalizationDictionary> englishLanguageDictionary;
    std::vector<std::shared_ptr<LocalizationDictionary>> additionalLanguageDictionary;
    StringStringDictionary wildcards;

    bool IsLanguageSupported(Platform::DeviceLanguage language) const;
    std::shared_ptr<LocalizationDictionary> GetLanguageDictionary(Platform::DeviceLanguage language) const;
    void EnsureGameNameWildCard();

    // The record from `settingsFile` (missing or malformed: logged, defaults) and one dictionary per
    // "<code>.json" in `textsFolder` for English and, unless only English is used, every other language
    // with a code. A missing English file is an error; other languages fall back to English.
    static std::shared_ptr<LocalizationSettings> Load(const std::string& settingsFile,
                                                      const std::string& textsFolder);
    // One language file: a flat JSON object of key to text; none (logged) when missing or malformed.
    static std::shared_ptr<LocalizationDictionary> LoadDictionary(const std::string& file,
                                                                  Platform::DeviceLanguage language);
};

}  // namespace Quorvin::Localization::Core
