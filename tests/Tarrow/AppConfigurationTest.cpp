/*
 * Checks the app's configuration records in four situations: untouched, loaded from the shipped
 * JSON, loaded from broken files, and the validation of alternate icons. The records carry their
 * defaults in code, and loading lays a file's values over them, so a field the file lacks keeps
 * its default. The manager lives as a component in the fixture's world, while the Tarrow
 * configuration belongs to whoever holds the result of Load. Log lines are taken out of the
 * capture after each step, so every check sees just the lines written since the last one.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Configuration/ConfigurationLoader.h"
#include "Tarrow/Configuration/ConfigurationRecordContracts.h"
#include "Tarrow/Configuration/TarrowConfig.h"
#include "WorldFixture.h"
#include "engine/GameObject.h"

using namespace Tarrow;

class AppConfigurationTest : public WorldFixture {
protected:
    AppDeclinationManager& CreateManager() {
        return World().CreateObject("AppDeclinationManager").AddComponent<AppDeclinationManager>();
    }
    // HEARTS_ASSETS_DIR has to be defined by the build; the records read here are the real assets,
    // so editing them can fail these tests.
    static std::string ConfigFolder() { return std::string(HEARTS_ASSETS_DIR) + "/config"; }
    TempFolder folder_;
};

TEST_F(AppConfigurationTest, UneditedRecordsHaveTheirDefaults) {
    const AppDeclinationAndroid android;
    EXPECT_TRUE(android.LocalizationUseFallbackLang);
    EXPECT_EQ(android.LocalizationFallbackLang, Platform::DeviceLanguage::English);
    EXPECT_EQ(android.RoundsPlayedBeforePermissionRequest, 7);
    EXPECT_TRUE(android.ShowFooterOnAdModuleReady);
    EXPECT_TRUE(android.RequestAmazonFooter);
    EXPECT_TRUE(android.OptimizeAdInitialization);
    EXPECT_TRUE(android.OptimizeAdLoading);
    // Joined with "or", so one flag that defaults to true is enough to fail the check.
    EXPECT_FALSE(android.VipEnabled || android.SharingEnabled || android.EnableAsynchronousInitialization ||
                 android.ShowStatusBar || android.RequestAmazonInterstitial);
    EXPECT_TRUE(android.ContactUsEmail.empty() && android.AppsFlyerTracker.empty());
    // The manager has not loaded anything here, so this is the value its own member starts with.
    EXPECT_EQ(CreateManager().CompanyName, "Default");
}

TEST_F(AppConfigurationTest, ShippedRecordsLoadThroughTheManager) {
    auto& manager = CreateManager();
    manager.LoadRecords(ConfigFolder());
    EXPECT_EQ(AppDeclinationManager::Instance(), &manager);
    const auto& android = AppDeclinationManager::Instance()->Android;
    EXPECT_FALSE(android.PrivacyAndPolicyLink.empty());
    EXPECT_FALSE(android.UserAgreementLink.empty());
    EXPECT_EQ(android.NotificationTitle.LocalizationId, "app_name");
    EXPECT_TRUE(android.OptimizeAdLoading);  // not in the file: keeps its default
    EXPECT_TRUE(log_.Take().empty());

    auto config = TarrowConfig::Load(ConfigFolder());
    EXPECT_EQ(TarrowConfig::Instance(), config.get());
    for (const auto& database : {config->CrossPromo.AndroidDatabase, config->CrossPromo.IosDatabase}) {
        // Stops the test before a missing database is dereferenced on the next line.
        ASSERT_NE(database, nullptr);
        // A lower bound, so that adding entries to the shipped lists does not break the test.
        EXPECT_GE(database->Entries().size(), 8u);
    }
    EXPECT_NE((*config->CrossPromo.AndroidDatabase)["com.tarrow.hearts"], nullptr) << "the running app is listed";
    EXPECT_TRUE(log_.Take().empty());
    // The instance pointer follows the lifetime of the loaded object and must not dangle once its
    // owner lets go.
    config.reset();
    EXPECT_EQ(TarrowConfig::Instance(), nullptr);
}

TEST_F(AppConfigurationTest, BadFilesAreLoggedAndLeaveTheDefaults) {
    const std::map<std::string, std::string> files = {
        {"truncated", R"({"VipEnabled":true,"Company)"},
        {"wrong type", R"({"VipEnabled":true,"RoundsPlayedBeforePermissionRequest":"seven"})"},
        {"unknown language", R"({"VipEnabled":true,"LocalizationFallbackLang":"Klingon"})"},
        {"not an object", "[true]"},
    };
    // In the three object cases a valid "VipEnabled":true stands before the fault. Finding it
    // still false afterwards proves that a failed load writes nothing to the record, not even the
    // fields it could read.
    for (const auto& [what, text] : files) {
        ASSERT_TRUE(Platform::Files::WriteText(folder_ / "AppDeclinationAndroid.json", text));
        AppDeclinationAndroid android;
        EXPECT_FALSE(ConfigurationLoader::LoadInto(folder_ / "AppDeclinationAndroid.json", android)) << what;
        EXPECT_FALSE(android.VipEnabled) << what;
        EXPECT_EQ(android.RoundsPlayedBeforePermissionRequest, 7) << what;
        auto lines = log_.Take();
        ASSERT_EQ(lines.size(), 1u) << what;
        EXPECT_EQ(lines[0].Level, Platform::LogLevel::Error) << what;
    }
    // A file that does not exist also reports false; only the result is checked here.
    AppDeclinationAndroid missing;
    EXPECT_FALSE(ConfigurationLoader::LoadInto(folder_ / "nothing.json", missing));
}

TEST_F(AppConfigurationTest, AlternateIconValidation) {
    struct Case {
        AlternateIosAppIcon Icon;
        bool Valid;
        std::string Error;
    };
    // The first case lacks both name and image and expects the name error, which fixes the order
    // of the checks. Sizes are compared exactly: 512x512 fails and 1024x1024 passes.
    const Case cases[] = {
        {{0, "", std::nullopt}, false, "Name is null or empty"},
        {{0, "gold", std::nullopt}, false, "Image is null"},
        {{0, "gold", TextureReference{"g", 512, 512}},
         false,
         "Wrong image size, current: 512x512,expected: 1024x1024"},
        {{0, "gold", TextureReference{"g", 1024, 1024}}, true, ""},
    };
    for (const auto& c : cases) {
        // The valid icon expects an empty text, so IsValid must clear what the caller passed in
        // rather than leave it alone.
        std::string error = "stale";
        EXPECT_EQ(c.Icon.IsValid(error), c.Valid) << c.Error;
        EXPECT_EQ(error, c.Error);
    }
}
