// The game's analytics and the former iOS app's importers in the app the person runs.
#include <gmock/gmock.h>

#include "AppDriver.h"
#include "CountingPrefs.h"
#include "LogCapture.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "game/record/GameData.h"
#include "game/record/Settings.h"
#include "game_analytics/ABaseIosMigrator.h"
#include "game_analytics/IosMigrationUtility.h"
#include "game_analytics/IosRecordImporters.h"
#include "platform/sdk/SdkRecorder.h"

namespace {

// The game and round events Firebase got, each as its name and its "event" value.
std::vector<std::string> GameAndRoundEvents() {
    std::vector<std::string> events;
    for (const auto& call : Platform::Sdk::SdkRecorder::Instance().Calls("firebase_analytics", "LogEvent")) {
        const std::string name = std::get<std::string>(call.Arguments[0]);
        if (name != "qv_game" && name != "qv_game_mode" && name != "qv_round" && name != "qv_round_mode") continue;
        std::string text = name;
        for (size_t i = 1; i + 1 < call.Arguments.size(); i += 2)
            if (std::get<std::string>(call.Arguments[i]) == "event")
                text += " " + std::get<std::string>(call.Arguments[i + 1]);
        events.push_back(text);
    }
    return events;
}

TEST(AppGameAnalyticsTest, APlayedRoundLeavesItsGameAndRoundEventsInOrderAndNoImportIsTried) {
    LogCapture log;
    TempFolder data;
    auto old = std::make_shared<CountingPrefs>(Hearts::IosMigrationUtility::GetData());
    Hearts::ABaseIosMigrator::PreferencesSystem = old;
    HeartsApp::App app(AppDriver::SetupFor(data));
    // The app hands the records the iOS importers (a build off Android would run them).
    EXPECT_NE(dynamic_cast<Hearts::IosRecordImporters*>(
                  Tarrow::ServiceLocator<Hearts::IRecordImporters>::Instance().get()),
              nullptr);
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_TRUE(AppDriver::PlayUntil(app, [] { return AppDriver::Game().RoundFinished(); }));
    app.Step(0.1);

    const std::string result =
        AppDriver::Game().Score().GetPlayerWithLeastTotal() == HeartsLogic::PlayerSeatType::South ? "win" : "lose";
    EXPECT_THAT(GameAndRoundEvents(),
                ::testing::ElementsAre("qv_game start", "qv_game_mode start", "qv_round start", "qv_round_mode start",
                                       "qv_round finish", "qv_round " + result, "qv_round_mode " + result));

    // No importer was made (each would have replaced the old store) and no old key was read.
    EXPECT_EQ(Hearts::ABaseIosMigrator::PreferencesSystem, old);
    EXPECT_EQ(old->reads, 0);
    EXPECT_EQ(Hearts::GameData::Instance()->GameStateMigrator, nullptr);
    EXPECT_EQ(Hearts::GameData::Instance()->GameStatisticsMigrator, nullptr);
    EXPECT_EQ(Hearts::Settings::Instance()->SettingsMigrator, nullptr);
    for (const char* key : {"ios_gamestate_migrated", "ios_gamestats_migrated", "ios_settings_migrated",
                            "customEvents_ios_conversion"})
        EXPECT_FALSE(Tarrow::DataCache::HasData(key)) << key;
    AppDriver::PastStartUpChecks(app);
    app.Quit();
    Hearts::ABaseIosMigrator::PreferencesSystem.reset();
}

}  // namespace
