// Notifications in the app a new user runs on the phone profile (Android 13): the permission question
// comes over the table at the seventh end of a round; allowing it and minimising the window leaves the
// series of 39 with the notifications package, on disk and on the debug page. Offscreen pictures of both
// are checked where the dialog and the page stand; HEARTS_SHOTS_OUT names a folder to keep them in.
#include <gmock/gmock.h>

#include <cstdlib>

#include "AppDriver.h"
#include "NotificationPermissionDialog.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Wrappers/FooterAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/MrecAd.h"
#include "Tarrow/Modules/LocalNotifications/AndroidLocalNotificationsPlatform.h"
#include "Tarrow/Modules/LocalNotifications/LocalNotifications.h"
#include "Tarrow/Modules/LocalNotifications/LocalNotificationsDebugMenu.h"
#include "engine/Gui/GuiInput.h"
#include "engine/Render/OffscreenRenderer.h"
#include "platform/Files.h"
#include "platform/android/DesktopAndroid.h"

namespace {

using Tarrow::DebugMenu::DebugMenuSystem;
using Tarrow::Modules::LocalNotifications::AndroidLocalNotificationsPlatform;
using Tarrow::Modules::LocalNotifications::LocalNotifications;
using Tarrow::Modules::LocalNotifications::LocalNotificationsDebugMenu;

const Engine::OffscreenRenderer& Screen(HeartsApp::App& app) {
    return dynamic_cast<const Engine::OffscreenRenderer&>(app.Renderer());
}

void Keep(HeartsApp::App& app, const char* name) {
    if (const char* folder = std::getenv("HEARTS_SHOTS_OUT")) Screen(app).SavePng(std::string(folder) + "/" + name);
}

// How bright a pixel is, 0 to 3.
float Brightness(const Engine::Color& c) {
    return c.r + c.g + c.b;
}

TEST(AppNotificationsTest, TheSeventhRoundEndAsksAndAllowingLeavesThirtyNineAfterMinimising) {
    TempFolder data;
    HeartsApp::App app{AppDriver::DebugDeviceSetupFor(data, "phone")};
    ASSERT_TRUE(AppDriver::OpenTable(app));
    auto& dialog = AppDriver::Find<HeartsApp::NotificationPermissionDialog>(app);
    auto& permissions = app.Android().Permissions();

    int roundsSeen = 0;
    ASSERT_TRUE(AppDriver::PlayUntil(
        app,
        [&] {
            roundsSeen = static_cast<int>(AppDriver::Game().FinishedRoundScores().size());
            return dialog.Showing() || roundsSeen > 8;
        },
        200000));
    ASSERT_TRUE(dialog.Showing()) << "after " << roundsSeen << " rounds";
    EXPECT_EQ(permissions.QuestionsShown(), 1);
    EXPECT_EQ(Tarrow::DataCache::GetInt(AndroidLocalNotificationsPlatform::EndRoundEventsKey), 6)
        << "six end-of-round moments counted before the seventh asked";
    app.Step(0.1);
    app.Step(0.1);
    ASSERT_TRUE(dialog.AllowButton() && dialog.DenyButton());
    const Engine::RectF allow = *dialog.AllowButton();
    const auto& screen = Screen(app);
    EXPECT_GT(Brightness(screen.PixelAt(static_cast<int>(allow.x + allow.width / 2), static_cast<int>(allow.y + 4))), 0.5f)
        << "the Allow button is drawn";
    EXPECT_LT(Brightness(screen.PixelAt(4, screen.Height() - 4)), 1.2f) << "the game behind is shaded";
    Keep(app, "notification-permission.png");

    // Pressed as a finger would: on the Allow button.
    app.World().FindObjectOfType<Engine::Gui::GuiInput>()->Press({allow.x + allow.width / 2, allow.y + allow.height / 2});
    app.Step(0.1);
    app.Android().CallbackThread().WaitIdle();
    app.Step(0.1);
    EXPECT_FALSE(dialog.Showing());
    EXPECT_EQ(app.Device().NotificationPermissionState, Platform::NotificationPermission::Granted);

    app.World().PostAppEvent(Engine::AppEvent::Minimized);
    app.Step(0.1);
    app.World().PostAppEvent(Engine::AppEvent::Restored);
    app.Step(0.1);
    const auto saved = app.Android().Notifications().SavedNotifications();
    ASSERT_EQ(saved.size(), 39u);
    EXPECT_EQ(saved[0].Channel, "game_channel0");
    EXPECT_EQ(saved[0].Notification.Title, "Hearts");
    EXPECT_EQ(saved[0].Notification.Text, "Your seat at the table is waiting. Deal a new game of Hearts!");
    EXPECT_EQ(saved[0].Notification.SmallIcon, "app_notification_icon_small");
    EXPECT_EQ(saved[1].Notification.LargeIcon, "notification_large_queen");
    const auto onDisk = Platform::Files::ReadText(Platform::Files::Join(app.Folders().DataPath(), "android/notifications.json"));
    ASSERT_TRUE(onDisk);
    EXPECT_NE(onDisk->find("Keep your score low"), std::string::npos) << "the package keeps them across runs";

    // The debug page lists them. The round's medium rectangle and the footer float over the menu and take the
    // presses under them, as native ad views do on a phone: a tester hides them first.
    if (auto* mrec = Tarrow::Modules::Advertisement::Ads::Mrec()) mrec->Hide();
    if (auto* footer = Tarrow::Modules::Advertisement::Ads::Footer()) footer->Hide();
    DebugMenuSystem& menu = *DebugMenuSystem::Instance();
    app.World().PostAfter(std::chrono::nanoseconds{0}, [&app] { app.World().GetKeyboard().Press('d'); });
    app.Step(0.05);
    ASSERT_TRUE(menu.IsOpened());
    auto* page = menu.CreatePage<LocalNotificationsDebugMenu>();
    const auto index = std::find_if(menu.Pages().begin(), menu.Pages().end(), [&](const auto& p) { return p.Get() == page; });
    menu.OnTabSelected(static_cast<int>(index - menu.Pages().begin()));
    app.Step(0.05);
    const auto press = [&](const std::string& label) {
        for (const auto& row : page->Rows())
            if (auto* button = dynamic_cast<Tarrow::DebugMenu::Controls::ButtonControl*>(row.Get());
                button && button->LabelText->GetText() == label)
                AppDriver::Press(app, *button->Button.Get());
        app.Step(0.05);
    };
    press("Schedule notifications");
    EXPECT_EQ(LocalNotifications::Instance()->GetScheduledNotifications().size(), 39u);
    std::string upcoming;
    for (const auto& row : page->Rows())
        if (auto* text = dynamic_cast<Tarrow::DebugMenu::Controls::TextControl*>(row.Get());
            text && text->LabelText->GetText() == "Upcoming:")
            upcoming = text->ValueText->GetText();
    EXPECT_NE(upcoming.find("Position: 39\n"), std::string::npos);
    EXPECT_EQ(upcoming.find("Position: 40\n"), std::string::npos);
    app.Step(1.1);
    Keep(app, "notifications-page.png");
    AppDriver::PastStartUpChecks(app);
}

}  // namespace
