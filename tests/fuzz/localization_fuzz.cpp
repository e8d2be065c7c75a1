// Localization files as a start reads them: reader 0 the settings record (beside the shipped English
// texts), reader 1 the English texts, reader 2 another language's texts on a device in that language,
// reader 3 the stored language choice beside the shipped files. Loading never raises; once
// registered, every text the files hold is read through the controller, with wildcards, parameters and
// the date patterns.

#include <filesystem>
#include <memory>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationSettings.h"
#include "platform/Files.h"
#include "platform/PreferenceStore.h"

namespace {

namespace Loc = Quorvin::Localization::Core;
using Platform::DeviceLanguage;

// A shipped file that cannot be read becomes an empty text, so the run goes on with an empty file
// in its place instead of stopping here.
std::string Shipped(const char* file) {
    return Platform::Files::ReadText(std::string(HEARTS_ASSETS_DIR) + "/" + file).value_or("");
}

// Gathers the keys of both kinds of dictionary first, then puts each one through the lookups.
// "app_name" and "missing" are asked for even when the files hold no keys at all, so an empty set
// of texts still exercises the lookups. A key held by several dictionaries is simply read several
// times.
void ReadEveryText(const Loc::LocalizationSettings& settings) {
    std::vector<std::string> keys{"app_name", "missing"};
    for (const auto& dictionary : settings.additionalLanguageDictionary)
        for (const auto& [key, text] : dictionary->data) keys.push_back(key);
    if (settings.englishLanguageDictionary)
        for (const auto& [key, text] : settings.englishLanguageDictionary->data) keys.push_back(key);
    // The second parameter, "{1}", itself looks like a placeholder, so a text with wildcards is
    // also tried with a value that could be mistaken for one.
    for (const std::string& key : keys) {
        (void)Loc::LocalizationController::Get(key);
        (void)Loc::LocalizationController::Get(key, "fallback", {"one", "{1}", "three"});
        std::string found;
        (void)Loc::LocalizationController::TryGetKey(key, found);
    }
    (void)Loc::LocalizationController::GetValueForEachLanguage("app_name");
    (void)Loc::LocalizationController::GetShortDateLocalization();
    (void)Loc::LocalizationController::GetLongDateLocalization();
    // 0 and 13 lie just outside the twelve months; in the next loop -1 and 7 lie just outside a
    // week counted from 0 to 6.
    for (int month = 0; month <= 13; ++month) (void)Loc::LocalizationController::GetShortMonthLocalization(month);
    for (int day = -1; day <= 7; ++day) (void)Loc::LocalizationController::GetDayLocalization(day);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const FuzzFolder& folder = FuzzFolder::Instance();
    // One store serves the whole process, so its entries outlive an input; DeleteAll below clears
    // what an earlier one stored.
    static const auto prefs = std::make_shared<Platform::PreferenceStore>(folder / "localization.sqlite3");
    static const bool made = Platform::Files::CreateDirectories(folder / "texts");
    (void)made;
    // French texts written by an earlier input would otherwise still be in the folder when this
    // one loads it. Removing a file that is not there is no error.
    std::filesystem::remove(folder / "texts/fr.json");
    static const std::string shippedSettings = Shipped("config/LocalizationSettings.json");
    static const std::string shippedEnglish = Shipped("localization/en.json");
    // Both files are written afresh each time, because an earlier input may have replaced either
    // of them; the switch below then overwrites at most one.
    const std::string settingsFile = folder.Write("settings.json", shippedSettings);
    folder.Write("texts/en.json", shippedEnglish);
    DeviceLanguage device = DeviceLanguage::English;
    prefs->DeleteAll();
    switch (input.Reader(4)) {
        case 0:
            folder.Write("settings.json", input.Text());
            break;
        case 1:
            folder.Write("texts/en.json", input.Text());
            break;
        case 2:
            folder.Write("texts/fr.json", input.Text());
            device = DeviceLanguage::French;
            break;
        default:
            prefs->SetString(Loc::LocalizationController::CurrentLanguageKey, input.Text());
            break;
    }
    Loc::LocalizationController::SetPlatform(prefs, device, "Hearts");
    auto settings = Loc::LocalizationSettings::Load(settingsFile, folder / "texts");
    Loc::LocalizationController::RegisterSettings(settings);
    // The pointer is used without a check, so this relies on Load giving a settings object even
    // for a file it cannot read.
    ReadEveryText(*settings);
    Loc::LocalizationController::Reset();
    return 0;
}
