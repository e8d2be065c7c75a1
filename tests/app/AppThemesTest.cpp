// Settings and themes in the app the person runs: the menu opens settings, its themes entry opens the themes
// screen, and a new background, card back and card face show on the table; Back, Escape and the close
// control close the sheet. Pictures of both screens on phone and tablet go to the build folder.
#include <gmock/gmock.h>


#include "AppDriver.h"
#include "ReferencePicture.h"
#include "Tarrow/Modules/Store/StoreModule.h"
#include "engine/Input/InputSystem.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Ui/Toggle.h"
#include "engine/World/SpriteRenderer.h"
#include "game/View/CardView.h"
#include "game/View/CardViewRegistry.h"
#include "game/record/GameData.h"
#include "game/View/UiTable.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/themes/UiUtilityThemes.h"
#include "screens/sheet/UiUtilsSwitcher.h"

namespace {

using namespace Hearts;

class AppThemesTest : public ::testing::TestWithParam<const char*> {
protected:
    static bool Settled(const UiUtilityPanel* screen) { return screen && screen->IsShown && screen->HasFinishedShowing(); }

    // A press and release at the middle of any rectangle, through the app's UI event system.
    static void PressAt(HeartsApp::App& app, const Engine::GameObject& object) {
        const auto& rect = *object.GetComponent<Engine::Ui::RectTransform>();
        const auto corners = rect.CanvasCorners();
        const auto& canvas = rect.GetCanvas()->RootCanvas();
        const auto screen = canvas.CanvasToScreen({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        const Engine::Vector2 pixel{screen.x, canvas.ScreenSize().y - screen.y};
        auto& events = *Engine::Ui::EventSystem::Find(app.World());
        events.PointerPressed(pixel);
        app.Step(0.05);
        events.PointerReleased(pixel);
        app.Step(0.05);
    }

    static void Shot(HeartsApp::App& app, const std::string& name) {
        app.Step(0.05);
        auto* target = dynamic_cast<Engine::OffscreenRenderer*>(&app.Renderer());
        ASSERT_NE(target, nullptr);
        ReferencePicture::Expect(*target, "app/themes-" + name);
    }

    // The thumbnail of `kind` that is usable and not the one in use.
    static UiUtilityThemesItem* AnotherChoice(UiUtilityThemes& themes, ThemeItemType kind) {
        for (auto& handle : themes.itemsUi)
            if (handle && handle->ItemType == kind && handle->CanBeUsed() && !handle->toggle->IsOn()) return handle.Get();
        return nullptr;
    }

    static const Engine::Sprite* HiddenCardSprite() {
        for (CardView* view : CardViewRegistry::Instance()->GetAll())
            if (view->IsHidden && view->Renderer && view->Renderer->GetSprite()) return &*view->Renderer->GetSprite();
        return nullptr;
    }
    static const Engine::Sprite* FaceCardSprite() {
        for (CardView* view : CardViewRegistry::Instance()->GetAll())
            if (!view->IsHidden && view->Renderer && view->Renderer->GetSprite()) return &*view->Renderer->GetSprite();
        return nullptr;
    }
};

TEST_P(AppThemesTest, SettingsFromTheMenuThenThemesChangeTheTable) {
    TempFolder data;
    HeartsApp::App app(AppDriver::SetupFor(data, GetParam()));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_TRUE(AppDriver::RunUntil(app, [] {
        const auto* store = Tarrow::Modules::Store::StoreModule::Instance();
        return store && store->Ready() && !GameTasks::Instance()->IsFurtherTask();
    }));
    auto* menu = app.World().FindObjectOfType<UiMenuPanel>();
    auto* settings = app.World().FindObjectOfType<UiUtilitySettings>(true);
    auto* themes = app.World().FindObjectOfType<UiUtilityThemes>(true);
    ASSERT_TRUE(menu && settings && themes);

    AppDriver::Press(app, *menu->SettingsButton.Get());
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return Settled(settings); }, 40));
    EXPECT_TRUE(GameTasks::Instance()->IsPaused());
    Shot(app, std::string(GetParam()) + "-settings");

    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return AppDriver::Pressable(settings->Themes.Get()); }, 40));
    AppDriver::Press(app, *settings->Themes.Get());
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return Settled(themes); }, 40));
    Shot(app, std::string(GetParam()) + "-themes");

    // The table drawn in the device's orientation.
    const UiTable* table = nullptr;
    const bool landscape = app.Device().ScreenWidth > app.Device().ScreenHeight;
    for (const UiTable* each : app.World().FindObjectsOfType<UiTable>())
        if (each->UseLandscape == landscape) table = each;
    ASSERT_TRUE(table && table->Filler());
    const std::string background = table->Filler()->Name();
    const auto* back = HiddenCardSprite();
    const auto* face = FaceCardSprite();
    ASSERT_TRUE(back && face);
    const auto backTexture = back->GetTexture();
    const auto faceTexture = face->GetTexture();
    for (const auto& tab : themes->Tabs) {
        PressAt(app, tab.Btn->Owner());
        UiUtilityThemesItem* choice = AnotherChoice(*themes, tab.ItemType);
        ASSERT_NE(choice, nullptr);
        PressAt(app, choice->Owner());
        EXPECT_TRUE(GameData::Instance()->State->IsItemSelected(choice->ItemId)) << choice->ItemId;
        EXPECT_TRUE(choice->toggle->IsOn());
    }
    Shot(app, std::string(GetParam()) + "-themes-changed");

    // Back to settings by the back arrow, then the sheet closed by Escape.
    app.World().FindObjectOfType<UiUtilsSwitcher>()->OnPressBack();
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return Settled(settings); }, 40));
    // As the back end reports Escape: inside the next frame, before the per-frame updates.
    app.World().PostAfter(std::chrono::nanoseconds{0},
                          [&] { Engine::InputSystem::Find(app.World())->BackKeyPressed(); });
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return !settings->Owner().ActiveInHierarchy(); }, 40));
    EXPECT_FALSE(GameTasks::Instance()->IsPaused());

    EXPECT_NE(table->Filler()->Name(), background) << "the table shows the new background";
    ASSERT_TRUE(HiddenCardSprite() && FaceCardSprite());
    EXPECT_NE(HiddenCardSprite()->GetTexture(), backTexture) << "hidden cards show the new back";
    EXPECT_NE(FaceCardSprite()->GetTexture(), faceTexture) << "face-up cards show the new face set";

    // Reopened, the close control closes it.
    AppDriver::Press(app, *menu->SettingsButton.Get());
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return Settled(settings); }, 40));
    settings->OnControlPress.Raise();
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return !settings->Owner().ActiveInHierarchy(); }, 40));
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

INSTANTIATE_TEST_SUITE_P(Devices, AppThemesTest, ::testing::Values("phone", "tablet"));

}  // namespace
