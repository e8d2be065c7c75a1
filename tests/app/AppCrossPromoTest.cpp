// The maker's other games in the app a person runs: the mini store over the settings sheet, a game's store
// page opened from it and the back key closing it before the sheet; the strip on a finished game's panel,
// a tap on a game opening its store page. Pictures of the mini store on a phone and a tablet (the deal
// under the strip differs from run to run: the strip's pictures are the panel shots').
#include <gtest/gtest.h>

#include <string>

#include "AppDriver.h"
#include "ReferencePicture.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesAppIconButton.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanel.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelFactory.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreAppIconButton.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelFactory.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Ui/EventSystem.h"
#include "game/record/GameData.h"
#include "game/session/GameController.h"
#include "game/session/GameTasks.h"
#include "platform/sdk/SdkRecorder.h"
#include "screens/panels/UiEndGamePanel.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/sheet/UiUtilsSwitcher.h"

namespace {

namespace Store = Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore;
namespace Strip = Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel;

class AppCrossPromoTest : public ::testing::TestWithParam<const char*> {
protected:
    template <class T>
    T& Find() {
        T* found = app.World().FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    void OpenTable() {
        ASSERT_TRUE(AppDriver::OpenTable(app));
        ASSERT_TRUE(AppDriver::RunUntil(app, [] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }, 200));
    }
    // What Escape does on the desktop: the back end reports it inside the next frame.
    void Escape() {
        app.World().PostAfter(std::chrono::nanoseconds{0},
                              [this] { Engine::Ui::EventSystem::Find(app.World())->BackKeyPressed(); });
        app.Step(0.05);
        app.Step(0.05);
    }
    static std::vector<std::string> StoreOpenings() {
        std::vector<std::string> openings;
        for (const auto& call : Platform::Sdk::SdkRecorder::Instance().Calls("appsflyer", "attributeAndOpenStore"))
            openings.push_back(std::get<std::string>(call.Arguments[0]) + " " + std::get<std::string>(call.Arguments[1]));
        return openings;
    }
    void Picture(const std::string& name) {
        auto* target = dynamic_cast<Engine::OffscreenRenderer*>(&app.Renderer());
        ASSERT_NE(target, nullptr);
        app.Step(0.05);
        ReferencePicture::Expect(*target, std::string("app/") + GetParam() + "-" + name);
    }

    TempFolder data;
    HeartsApp::App app{AppDriver::SetupFor(data, GetParam())};
};

TEST_P(AppCrossPromoTest, SettingsOpenTheMiniStoreOverTheSheetAndTheBackKeyClosesItFirst) {
    OpenTable();
    Platform::Sdk::SdkRecorder::Instance().Clear();
    auto& settings = Find<Hearts::UiUtilitySettings>();
    auto& sheet = Find<Hearts::UiUtilsSwitcher>();
    settings.Show(true);
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return settings.HasFinishedShowing(); }, 40));
    settings._scrollRect->SetVerticalNormalizedPosition(0);  // the entry is near the end of the list
    app.Step(0.1);
    ASSERT_TRUE(AppDriver::Pressable(settings.MoreGamesButton.Get()));
    AppDriver::Press(app, *settings.MoreGamesButton.Get());
    auto& store = Find<Store::UiMiniStoreIconsPanel>();
    ASSERT_TRUE(store.IsOpened());
    EXPECT_EQ(store.OpenedFromName(), "settings");
    app.Step(2);  // every icon popped in
    Picture("mini-store");

    const auto& icons = Find<Store::UiMiniStoreIconsPanelFactory>().Buttons();
    ASSERT_GE(icons.size(), 6u);
    auto* game = icons[1].Get();
    ASSERT_TRUE(AppDriver::Pressable(game->button.Get()));
    AppDriver::Press(app, *game->button.Get());
    EXPECT_EQ(StoreOpenings(), std::vector<std::string>{game->AppData()->Id + " com.tarrow.hearts-store"});
    ASSERT_TRUE(store.IsOpened()) << "the store page opens over the game";

    Escape();
    EXPECT_FALSE(store.IsOpened());
    EXPECT_TRUE(sheet.IsOpen()) << "the first back key is the mini store's";
    Escape();
    EXPECT_TRUE(AppDriver::RunUntil(app, [&] { return !sheet.Content->Owner().ActiveSelf(); }, 40));
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

TEST_P(AppCrossPromoTest, AFinishedGameShowsTheStripAndATapOpensAGamesStorePage) {
    OpenTable();
    Hearts::GameData::Instance()->State->GoalScore = 1;
    Hearts::GameController::Instance()->StartGame();
    ASSERT_TRUE(AppDriver::PlayUntil(app, [&] { return AppDriver::LiveButton(app, &Hearts::UiEndGamePanel::PlayAgain); }));
    auto& strip = Find<Strip::UiMoreGamesIconsPanel>();
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return strip.IsOpen(); }, 40)) << "a second after the panel";
    app.Step(2.5);  // popped in, scrolled back to the start
    Platform::Sdk::SdkRecorder::Instance().Clear();
    const auto& icons = Find<Strip::UiMoreGamesIconsPanelFactory>().Buttons();
    ASSERT_GE(icons.size(), 2u);
    auto* game = icons[0].Get();
    ASSERT_TRUE(AppDriver::Pressable(game->button.Get()));
    AppDriver::Press(app, *game->button.Get());
    EXPECT_EQ(StoreOpenings(), std::vector<std::string>{game->AppData()->Id + " com.tarrow.hearts-more-games-panel-icons"});
    AppDriver::Press(app, *AppDriver::LiveButton(app, &Hearts::UiEndGamePanel::PlayAgain));
    EXPECT_FALSE(strip.IsOpen()) << "it closes with the panel";
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

INSTANTIATE_TEST_SUITE_P(Devices, AppCrossPromoTest, ::testing::Values("phone", "tablet"));

}  // namespace
