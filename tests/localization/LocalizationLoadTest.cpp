/*
 * Loads settings and language files, first the shipped ones and then ones written into the
 * fixture's folder, and checks the outcome through the controller. Write puts the files in place,
 * Load reads them, and RegisterSettings must follow before a lookup can see the texts. The cases
 * run from complete texts through unsupported languages and damaged files to an empty folder.
 */
#include "LocalizationFixture.h"
#include "platform/Files.h"

using Loc::LocalizationController;
using Loc::LocalizationSettings;
using Platform::Files;
using Platform::LogLevel;

class LocalizationLoadTest : public LocalizationFixture {
protected:
    void Write(const std::string& name, const std::string& text) {
        // A failed ASSERT leaves this helper alone; the calling test carries on without the file.
        ASSERT_TRUE(Files::WriteText(folder_ / name, text));
    }
    std::shared_ptr<LocalizationSettings> Load() {
        return LocalizationSettings::Load(folder_ / "settings.json", folder_.Path());
    }
};

TEST_F(LocalizationLoadTest, ShippedTextsCoverThePackageKeys) {
    const std::string assets = HEARTS_ASSETS_DIR;
    auto settings =
        LocalizationSettings::Load(assets + "/config/LocalizationSettings.json", assets + "/localization");
    LocalizationController::RegisterSettings(settings);
    // The capture also covers the fixture's setup, so nothing may be logged at any level up to
    // this point.
    EXPECT_TRUE(log_.Take().empty());
    for (int month = 1; month <= 12; ++month) {
        // A missing text comes back as its key. rfind with position 0 tests just the start, so 0
        // would mean that an lc_ key is showing instead of a month name.
        EXPECT_NE(LocalizationController::GetMonthLocalization(month).rfind("lc_", 0), 0u) << month;
        EXPECT_NE(LocalizationController::GetShortMonthLocalization(month).rfind("lc_", 0), 0u) << month;
    }
    for (int day = 1; day <= 7; ++day)
        EXPECT_NE(LocalizationController::GetShortDayLocalization(day).rfind("lc_", 0), 0u);
    EXPECT_EQ(LocalizationController::ProductName(), "Hearts");
    EXPECT_EQ(LocalizationController::Get("qv_consent_opt_out_prompt", "", {"Hearts"}),
              "Press 'Play' to start playing \nHearts");
    // Ten characters is the length of a form such as dd/mm/yyyy: 2 + 1 + 2 + 1 + 4.
    EXPECT_EQ(LocalizationController::GetShortDateLocalization().size(), 10u);
}

TEST_F(LocalizationLoadTest, LanguageFilesBecomeDictionaries) {
    Write("settings.json",
          R"({"supportAllLanguages":false,"supportedLanguages":["German"],"wildcards":{"{game}":"Hearts"}})");
    Write("en.json", R"({"hello":"Hello {game}"})");
    Write("de.json", R"({"hello":"Hallo {game}"})");
    Write("fr.json", R"({"hello":"Bonjour"})");  // not supported: not loaded
    // Restart resets the controller, so it has to come before RegisterSettings. The files just
    // written stay, because folder_ is not replaced.
    Restart(DeviceLanguage::German);
    auto settings = Load();
    // German is the one entry: English has its own member and French is not in supportedLanguages.
    ASSERT_EQ(settings->additionalLanguageDictionary.size(), 1u);
    LocalizationController::RegisterSettings(settings);
    EXPECT_EQ(LocalizationController::Get("hello"), "Hallo Hearts");
    // Naming a language reads that dictionary while German stays current, and the {game} wildcard
    // is filled in there too.
    EXPECT_EQ(LocalizationController::GetValueForLanguage("hello", DeviceLanguage::English), "Hello Hearts");
}

TEST_F(LocalizationLoadTest, BadFilesAreLoggedAndFallBack) {
    // Three of the four files are bad in different ways: a string for a boolean, JSON cut off
    // inside a string, and a number where a text belongs.
    Write("settings.json", R"({"useOnlyEnglish":"yes"})");
    Write("en.json", R"({"hello":"Hello"})");
    Write("de.json", R"({"hello":"Hal)");
    Write("fr.json", R"({"hello":1})");
    auto settings = Load();
    EXPECT_TRUE(
        Logged(LogLevel::Error, "Localization: " + (folder_ / "settings.json") +
                                    " cannot be read, using the default settings: " +
                                    "[json.exception.type_error.302] type must be boolean, but is string"));
    EXPECT_FALSE(settings->useOnlyEnglish);
    EXPECT_TRUE(settings->additionalLanguageDictionary.empty());
    LocalizationController::RegisterSettings(settings);
    LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German);
    // German was selected but its file gave no dictionary, so the lookup falls through to English.
    EXPECT_EQ(LocalizationController::Get("hello"), "Hello");
    // Captured still holds the settings error that Logged has already taken, which makes three:
    // settings.json, de.json and fr.json.
    const auto& lines = Captured();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.Level == LogLevel::Error; }),
        3);
}

TEST_F(LocalizationLoadTest, NoEnglishTextsLeavesKeysShowing) {
    auto settings = Load();
    EXPECT_TRUE(Logged(LogLevel::Error, "Localization: no English texts in " + folder_.Path()));
    LocalizationController::RegisterSettings(settings);
    EXPECT_EQ(LocalizationController::Get("hello"), "hello");
}
