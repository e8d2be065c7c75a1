/*
 * Checks how a text is found for a key: in the current language, then in English or a given
 * fallback, with wildcards and numbered parameters filled in. The controller is reached through
 * static functions, so its settings, language and listeners are shared state. Where the stored
 * code or the device language matters, it is set before the settings are registered, because
 * registering picks the language; Restart() begins such a round again within a test. A change of
 * language swaps the dictionary before the listeners are called.
 */
#include <set>

#include "LocalizationFixture.h"
#include "localization/LocalizedString.h"

using Loc::LocalizationController;
using Platform::LogLevel;

class LocalizationControllerTest : public LocalizationFixture {};

TEST_F(LocalizationControllerTest, MissingKeysGiveThemselvesBeforeAndAfterStart) {
    EXPECT_EQ(LocalizationController::Get(""), "");
    EXPECT_EQ(LocalizationController::Get("hello"), "hello");
    EXPECT_TRUE(Logged(LogLevel::Info, "Key: hello not found even in the fallback language!"));

    auto settings = MakeSettings();
    LocalizationController::RegisterSettings(settings);
    EXPECT_EQ(LocalizationController::Get("hello"), "Hello");
    EXPECT_EQ(LocalizationController::Get("nope"), "nope");
    EXPECT_TRUE(Logged(LogLevel::Info, "Key: nope not found even in the fallback language!"));
    EXPECT_EQ(Quorvin::Localization::Components::LocalizedString{"nope"}.ToString(), "nope");
}

TEST_F(LocalizationControllerTest, EnglishFallbackOnlyForThePlainLookup) {
    auto settings = MakeSettings();
    LocalizationController::RegisterSettings(settings);
    LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German);
    EXPECT_EQ(LocalizationController::Get("hello"), "Hallo");
    EXPECT_EQ(LocalizationController::Get("only_en"), "English only");
    // Passing a fallback turns off the step to English: the key exists there, yet the caller's own
    // fallback comes back, even when it is nullopt.
    EXPECT_EQ(LocalizationController::Get("only_en", "x"), "x");
    EXPECT_EQ(LocalizationController::Get("only_en", "x", {"a"}), "x");
    EXPECT_EQ(LocalizationController::Get("only_en", std::nullopt), std::nullopt);
}

TEST_F(LocalizationControllerTest, ParametersFormatOrGiveTheFallbackUnformatted) {
    auto settings = MakeSettings();
    LocalizationController::RegisterSettings(settings);
    struct Case {
        const char* Key;
        std::vector<std::string> Parameters;
        std::optional<std::string> Expected;
    };
    // Too few parameters make the found text unusable, and the fallback is then returned with its
    // {0} still in place. When the key itself is missing, the fallback is formatted like a text,
    // which gives "fb x".
    const Case cases[] = {
        {"of", {"3", "13"}, "3 of 13"}, {"of", {"3"}, "fb {0}"}, {"brace", {"x"}, "{x}"},
        {"missing", {"x"}, "fb x"},     {"hello", {}, "Hello"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalizationController::Get(c.Key, "fb {0}", c.Parameters), c.Expected) << c.Key;
    EXPECT_EQ(LocalizationController::Get("missing", "{companyName}", {"x"}), "{companyName}");
}

TEST_F(LocalizationControllerTest, AppNameWildcardFollowsTheLanguage) {
    auto settings = MakeSettings();
    LocalizationController::RegisterSettings(settings);
    EXPECT_EQ(LocalizationController::Get("title"), "Hearts Desktop rules");  // English lacks app_name
    LocalizationController::ChangeLanguageWithoutSave(DeviceLanguage::German);
    EXPECT_EQ(LocalizationController::Get("title"), "Herz Regeln");
}

TEST_F(LocalizationControllerTest, ChainedWildcardsStopGrowingATextPastTheLimit) {
    auto settings = MakeSettings();
    // Each step multiplies the text by ten: nine steps would make the title gigabytes long.
    const std::string chain = "{a}{b}{c}{d}{e}{f}{g}{h}{i}";
    // Eight entries are made here, each turning a wildcard into ten copies of the next, {a} to {b}
    // up to {h} to {i}. The last has no successor, so the loop stops before it and it gets a plain
    // text below.
    for (std::size_t i = 0; i + 3 < chain.size(); i += 3)
        settings->wildcards.Set(chain.substr(i, 3), [&] {
            std::string next;
            for (int copy = 0; copy < 10; ++copy) next += chain.substr(i + 3, 3);
            return next;
        }());
    settings->wildcards.Set("{i}", "x");
    settings->englishLanguageDictionary->data.Set("chain", "{a}");
    LocalizationController::RegisterSettings(settings);
    const std::string text = LocalizationController::Get("chain");
    // Four steps make 10000 "{e}"; the fifth would pass 2^16 bytes and is left out.
    EXPECT_EQ(text.size(), 30000u);
    EXPECT_EQ(text.substr(0, 6), "{e}{e}");
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "Localization: the wildcard {e} would make a text longer than 65536 bytes; left out"));
    EXPECT_EQ(LocalizationController::Get("hello"), "Hello");
}

TEST_F(LocalizationControllerTest, ChangeRaisesOnceAfterTheDictionaryAndSurvivesARestart) {
    auto settings = MakeSettings();
    LocalizationController::RegisterSettings(settings);
    std::vector<std::string> seen;
    // The listener looks a text up itself, so it would record the English title if it were called
    // before the dictionary was swapped; a single entry shows that it ran once.
    LocalizationController::SubscribeOnLocalizationUpdate(
        [&] { seen.push_back(LocalizationController::Get("title")); });
    LocalizationController::ChangeLanguage(DeviceLanguage::German);
    EXPECT_EQ(seen, std::vector<std::string>{"Herz Regeln"});
    EXPECT_EQ(prefs_->GetString("LocalizationCurrentLanguage"), "de");
    prefs_->Save();  // the app's flush on focus loss or quit

    Restart();
    LocalizationController::RegisterSettings(MakeSettings());
    EXPECT_EQ(LocalizationController::CurrentLanguage(), DeviceLanguage::German);
    EXPECT_EQ(LocalizationController::Get("hello"), "Hallo");
}

TEST_F(LocalizationControllerTest, StoredCodesPickTheLanguage) {
    // As a stored language code "gr" is accepted for German with a warning, while the country
    // table tested below reads GR as Greek.
    prefs_->SetString("LocalizationCurrentLanguage", "gr");
    LocalizationController::RegisterSettings(MakeSettings());
    EXPECT_EQ(LocalizationController::CurrentLanguage(), DeviceLanguage::German);
    EXPECT_TRUE(Logged(
        LogLevel::Warning,
        "There is a folder named 'gr' which isn't the correct code for German. The correct code is 'de'"));

    Restart();
    prefs_->SetString("LocalizationCurrentLanguage", "xx");
    LocalizationController::RegisterSettings(MakeSettings());
    EXPECT_EQ(LocalizationController::CurrentLanguage(), DeviceLanguage::Unknown);
    EXPECT_EQ(LocalizationController::Get("hello"), "Hello");
    EXPECT_TRUE(Logged(LogLevel::Warning, "No language found for ISO code:xx"));

    Restart(DeviceLanguage::German);
    prefs_->SetString("LocalizationCurrentLanguage", "xx");
    auto limited = MakeSettings();
    limited->supportAllLanguages = false;
    limited->supportedLanguages = {DeviceLanguage::German};
    LocalizationController::RegisterSettings(limited);
    // Unknown is not among the supported languages here, so the language is not switched; the
    // device's German is not used either.
    EXPECT_EQ(LocalizationController::CurrentLanguage(), DeviceLanguage::Afrikaans);  // unchanged
}

TEST_F(LocalizationControllerTest, DeviceLanguageDecidesWithoutAStoredCode) {
    Restart(DeviceLanguage::Greek);
    auto onlyEnglish = MakeSettings();
    onlyEnglish->useOnlyEnglish = true;
    LocalizationController::RegisterSettings(onlyEnglish);
    EXPECT_EQ(LocalizationController::CurrentLanguage(), DeviceLanguage::English);

    Restart(DeviceLanguage::Greek);
    LocalizationController::RegisterSettings(MakeSettings());
    EXPECT_EQ(LocalizationController::CurrentLanguage(), DeviceLanguage::Greek);
    EXPECT_EQ(LocalizationController::Get("hello"), "Hello");
    EXPECT_TRUE(Logged(LogLevel::Info, "Localization Dictionary for Greek not found! Using English."));
}

TEST_F(LocalizationControllerTest, CodeTables) {
    EXPECT_EQ(LocalizationController::GetLanguageFromISOCountryCode("GR"), DeviceLanguage::Greek);
    EXPECT_EQ(LocalizationController::GetLanguageFromISOCountryCode("us"), DeviceLanguage::English);
    EXPECT_EQ(LocalizationController::GetLanguageFromISOCountryCode("mx"), DeviceLanguage::Spanish);
    EXPECT_EQ(LocalizationController::GetLanguageFromISOLanguageCode("zh-Hans"),
              DeviceLanguage::ChineseSimplified);
    // Country codes are matched in either case, but language codes are not: upper-case "ES" is not
    // found.
    EXPECT_EQ(LocalizationController::GetLanguageFromISOLanguageCode("ES"), DeviceLanguage::Unknown);
    EXPECT_EQ(LocalizationController::GetISOCountryCodeFromLanguage(DeviceLanguage::Hindi), std::nullopt);
    EXPECT_TRUE(Logged(LogLevel::Warning, "No code found for language:Hindi"));
    EXPECT_EQ(LocalizationController::GetLanguageNameInNativeLanguage(DeviceLanguage::Turkish), "Türkçe");
    EXPECT_EQ(LocalizationController::GetLanguageNameInNativeLanguage(DeviceLanguage::Thai), "Thai");

    LocalizationController::RegisterSettings(MakeSettings());
    const auto codes = LocalizationController::GetSupportedLanguagesCodes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), "en");
    // A set drops repeats, so equal sizes mean that no code appears twice. The exact count below
    // must change along with the list of languages.
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size());
    EXPECT_EQ(std::count(codes.begin(), codes.end(), ""), 0);
    EXPECT_EQ(codes.size(), 41u);
}

TEST_F(LocalizationControllerTest, DayAndMonthKeys) {
    LocalizationController::RegisterSettings(MakeSettings());
    // Days and months count from 1, with Sunday as day 1; a number outside the range gives an
    // empty text instead of a key.
    EXPECT_EQ(LocalizationController::GetMonthLocalization(13), "");
    EXPECT_EQ(LocalizationController::GetDayLocalization(0), "");
    EXPECT_EQ(LocalizationController::GetDayLocalization(1), "Sunday");
    EXPECT_EQ(LocalizationController::GetShortMonthLocalization(1), "lc_months_january_short");
}

TEST_F(LocalizationControllerTest, RestoredDictionaryWithUnevenArraysKeepsItsEntries) {
    Loc::StringStringDictionary dictionary;
    dictionary.Set("a", "1");
    dictionary.m_keys = std::vector<std::string>{"x", "y"};
    dictionary.m_values = std::vector<std::string>{"9"};
    // The entries are rebuilt from the two arrays only when these have equal lengths; with two
    // keys and one value the dictionary stays as it was. In the second round the arrays replace
    // the content, so "a" is gone, and the later of two equal keys wins.
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(*dictionary.Find("a"), "1");
    EXPECT_FALSE(dictionary.ContainsKey("x"));

    dictionary.m_keys = std::vector<std::string>{"x", "x"};
    dictionary.m_values = std::vector<std::string>{"1", "2"};
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.Count(), 1u);
    EXPECT_EQ(*dictionary.Find("x"), "2");
}

TEST_F(LocalizationControllerTest, AFailureWhileApplyingTheStoredLanguageFallsBackToTheDevice) {
    Restart(DeviceLanguage::German);
    prefs_->SetString("LocalizationCurrentLanguage", "en");
    int calls = 0;
    // Applying the stored "en" calls the listener, which throws; the controller catches this and
    // turns to the device's German, which calls it a second time. It has to be subscribed before
    // RegisterSettings(), where both calls happen. The stored and device languages differ so that
    // the result shows which one was used.
    LocalizationController::SubscribeOnLocalizationUpdate([&] {
        if (++calls == 1) throw std::runtime_error("listener failed");
    });
    LocalizationController::RegisterSettings(MakeSettings());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(LocalizationController::CurrentLanguage(), DeviceLanguage::German);
}
