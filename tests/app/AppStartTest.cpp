#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "App.h"
#include "LogCapture.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/TarrowInitializer.h"
#include "TempFolder.h"
#include "game/ActorControllerRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameTasks.h"
#include "game/SceneLoader.h"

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
    bool Logged(const std::string& part) {
        for (auto& entry : log.Take()) messages.push_back(entry.Message);
        return std::ranges::any_of(messages,
                                   [&](const std::string& m) { return m.find(part) != std::string::npos; });
    }
    // The logging switch looks for the debug gate every 5 s from the start; a session that ends sooner
    // leaves that wait pending, and the engine does not reclaim a pending wait when the world goes.
    static void QuitAfterTheStartUpChecks(App& app) {
        app.Step(5.0);
        app.Quit();
    }
    static HeartsLogic::GameLogic& Game() { return *Hearts::GameController::Instance()->Logic(); }

    TempFolder data;
    LogCapture log;
    std::vector<std::string> messages;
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

        // The stand-in inventory owns the configured default theme items.
        EXPECT_TRUE(Logged("No saved state found"));
        EXPECT_FALSE(
            Logged("No theme item in inventory for type: Hearts.GameConfigItems.ItemConfigBackground"));
        EXPECT_FALSE(
            Logged("No theme item in inventory for type: Hearts.GameConfigItems.ItemConfigCardFace"));
        const auto& items = Hearts::GameData::Instance()->Config.Items;
        EXPECT_EQ(Hearts::GameData::Instance()->State->BackgroundItem, items.DefaultBackgroundItem);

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
    EXPECT_TRUE(Logged("Found Saved state"));
    // Read once, by the holder the first scene keeps; the table reuses it.
    EXPECT_EQ(
        std::ranges::count_if(
            messages, [](const std::string& m) { return m.find("Found Saved state") != std::string::npos; }),
        1);
    EXPECT_EQ(Game().Players().front().Hand(), *southHand) << "the same deal, resumed";
    QuitAfterTheStartUpChecks(app);
}

}  // namespace
