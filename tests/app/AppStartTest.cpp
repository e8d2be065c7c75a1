#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <functional>
#include <optional>

#include "App.h"
#include "AppDriver.h"
#include "Tarrow/Logging/Debug.h"
#include "DataFolderInUse.h"
#include "LogCapture.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/TarrowInitializer.h"
#include "TempFolder.h"
#include "Tarrow/Data/DataCache.h"
#include "game/session/ActorControllerRegistry.h"
#include "game/session/GameController.h"
#include "game/record/GameData.h"
#include "game/session/GameTasks.h"
#include "game/start/SceneLoader.h"
#include "platform/DataFolderLock.h"
#include "platform/Files.h"

using HeartsApp::App;
using Tarrow::Modules::Consent::ConsentManager;

namespace {

class AppStartTest : public ::testing::Test {
protected:
    App::Setup MakeSetup() const {
        App::Setup setup;
        setup.DataDir = data.Path();
        setup.SourceAssets = HEARTS_ASSETS_DIR;
        setup.BuildAssets = HEARTS_BUILD_ASSETS_DIR;
        setup.BackEnd = Engine::RenderBackEnd::Offscreen;
        return setup;
    }
    static bool RunUntil(App& app, const std::function<bool()>& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            app.Step(0.1);
        }
        return done();
    }
    // The logging switch looks for the debug gate every 5 s from the start: a session ends once that look
    // has been made, as a played one would.
    static void QuitAfterTheStartUpChecks(App& app) {
        app.Step(5.0);
        app.Quit();
    }
    // Every file under the temporary root with its content.
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
            if (entry.is_regular_file())
                files[entry.path().string()] = Platform::Files::ReadText(entry.path().string()).value_or("?");
        return files;
    }
    static HeartsLogic::GameLogic& Game() { return *Hearts::GameController::Instance()->Logic(); }

    TempFolder data;
    LogCapture log;
};

TEST_F(AppStartTest, AFirstStartAsksForConsentAndALaterOneResumesTheSavedGame) {
    std::optional<HeartsLogic::Deck> southHand;
    {
        App app(MakeSetup());
        app.Start();
        for (int i = 0; i < 5; ++i) app.Step(0.1);
        ASSERT_TRUE(app.ConsentShowing());
        EXPECT_FALSE(ConsentManager::AreTermsAccepted());
        EXPECT_FALSE(Tarrow::TarrowInitializer::Instance()->ModulesCollected())
            << "nothing starts before consent";
        EXPECT_EQ(Hearts::GameData::Instance()->State, nullptr);

        ASSERT_TRUE(app.PressConsentAccept());
        EXPECT_TRUE(ConsentManager::AreTermsAccepted());
        EXPECT_FALSE(app.ConsentShowing()) << "the splash replaces the consent";
        ASSERT_TRUE(RunUntil(app, [&] { return app.AtTable(); }));
        EXPECT_TRUE(Tarrow::TarrowInitializer::Instance()->Initialized());
        EXPECT_EQ(Hearts::SceneLoader::Instance()->CurrentSceneDesc()->Type, Hearts::SceneType::Game);

        // A new record, made and saved before the table; the stand-in inventory owns the configured
        // default theme items, so the record keeps them.
        EXPECT_TRUE(Tarrow::DataCache::HasData(Hearts::GameData::Instance()->Config.GameStateId));
        EXPECT_FALSE(Hearts::GameData::Instance()->State->IsSavedGame());
        const auto& items = Hearts::GameData::Instance()->Config.Items;
        EXPECT_EQ(Hearts::GameData::Instance()->State->BackgroundItem, items.DefaultBackgroundItem);
        EXPECT_EQ(Hearts::GameData::Instance()->State->CardFaceItem, items.DefaultCardFaceItem);

        // South's first pick keeps the new game in the record.
        ASSERT_TRUE(RunUntil(app, [] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }));
        Hearts::ActorControllerRegistry::Instance()->MyPlayer()->ToggleCardSelected(
            Game().Players().front().Hand()[0]);
        ASSERT_TRUE(Hearts::GameData::Instance()->State->IsSavedGame());
        southHand = Game().Players().front().Hand();
        QuitAfterTheStartUpChecks(app);
    }
    ASSERT_TRUE(southHand.has_value());

    App app(MakeSetup());
    app.Start();
    app.Step(0.1);
    EXPECT_TRUE(ConsentManager::AreTermsAccepted()) << "the accepted consent was stored";
    EXPECT_FALSE(app.ConsentShowing());
    ASSERT_TRUE(RunUntil(app, [&] { return app.AtTable(); }));
    // Read by the holder the first scene keeps; the table reuses it instead of making a second one.
    EXPECT_EQ(app.World().FindObjectsOfType<Hearts::GameData>(true).size(), 1u);
    EXPECT_EQ(Game().Players().front().Hand(), *southHand) << "the same deal, resumed";
    QuitAfterTheStartUpChecks(app);
}

TEST_F(AppStartTest, ADataFolderHeldByAnotherCopyIsRefusedWithoutTouchingIt) {
    const std::string dataFolder = Platform::DataFolders::UnderRoot(data.Path()).DataPath();
    {
        ASSERT_TRUE(Platform::Files::CreateDirectories(dataFolder));
        Platform::DataFolderLock otherCopy(dataFolder);
        ASSERT_EQ(otherCopy.GetStatus(), Platform::DataFolderLock::Status::Held);
        const auto before = Contents();
        EXPECT_THROW(App{MakeSetup()}, HeartsApp::DataFolderInUse);
        EXPECT_EQ(Contents(), before) << "no store or journal was opened";
    }

    App first(MakeSetup());
    first.Start();
    for (int i = 0; i < 5; ++i) first.Step(0.1);
    ASSERT_TRUE(first.ConsentShowing());
    const auto whileRunning = Contents();
    try {
        App second(MakeSetup());
        ADD_FAILURE() << "a second copy opened the folder in use";
    } catch (const HeartsApp::DataFolderInUse& inUse) {
        EXPECT_EQ(inUse.Folder(), dataFolder);
        EXPECT_NE(std::string(inUse.what()).find("in use by another copy"), std::string::npos);
    }
    EXPECT_EQ(Contents(), whileRunning);
    // The first copy goes on as before.
    ASSERT_TRUE(first.PressConsentAccept());
    ASSERT_TRUE(RunUntil(first, [&] { return first.AtTable(); }));
    QuitAfterTheStartUpChecks(first);
}

}  // namespace

namespace {

// A shipped build's console holds only what the log switch lets through, from the app's first line on: the
// services the app opens before the first scene (the audio device among them) log under the build's value.
TEST(AppLogSwitchTest, TheLogSwitchHasTheBuildsValueBeforeTheAppOpensAnything) {
    auto& log = Platform::LogSink::Instance();
    log.SetEnabled(!Tarrow::Debug::isDebugBuild());
    {
        TempFolder data;
        HeartsApp::App app{AppDriver::SetupFor(data)};
        EXPECT_EQ(log.IsEnabled(), Tarrow::Debug::isDebugBuild());
    }
    log.SetEnabled(true);
}

}  // namespace
