// Ads in the app a new player runs, through the ad library's stand-in: the footer under South's hand and the
// room the hand makes for it, a new game's interstitial over the tap blocker (compared with its picture:
// the ad covers the deal, which differs from run to run), the end-of-round medium rectangle and a no-ads
// plan taking the footer and its room away (undo bought with a rewarded video: AppRewardsTest).
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "AppDriver.h"
#include "ReferencePicture.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsUi.h"
#include "Tarrow/Modules/Advertisement/Ui/BlockerActivator.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/World/Camera.h"
#include "engine/World/Sprite.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "game/View/CardView.h"
#include "game/record/Settings.h"
#include "game/session/PlayerController.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"
#include "platform/android/DesktopAndroid.h"
#include "platform/sdk/FirebaseRemoteConfig.h"
#include "platform/sdk/Subscriptions.h"
#include "screens/panels/UiEndRoundPanel.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiNewGamePanel.h"
#include "screens/rewards/UiUndoButton.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"

namespace {

using Platform::Android::DesktopAdMediation;
using Tarrow::Modules::Advertisement::Ads;

class AppLiveAdsTest : public ::testing::Test {
protected:
    // The remote configuration the app fetches, written before it starts.
    void Remote(const std::string& json) {
        const std::string folder = Platform::DataFolders::UnderRoot(data.Path()).DataPath();
        ASSERT_TRUE(Platform::Files::CreateDirectories(folder + "/sdk"));
        ASSERT_TRUE(Platform::Files::WriteText(
            Platform::Files::Join(folder, Platform::Sdk::FirebaseRemoteConfig::kServerFileName), json));
    }
    HeartsApp::App& Start() {
        app.emplace(AppDriver::SetupFor(data));
        EXPECT_TRUE(AppDriver::OpenTable(*app));
        return *app;
    }
    DesktopAdMediation& Library() { return app->Android().AdMediation(); }
    std::optional<DesktopAdMediation::BannerView> Banner(std::string_view className) {
        for (auto& banner : Library().VisibleBanners())
            if (banner.ClassName == className) return banner;
        return std::nullopt;
    }
    std::optional<DesktopAdMediation::BannerView> Footer() { return Banner(DesktopAdMediation::kFooterClass); }
    std::optional<DesktopAdMediation::BannerView> Mrec() { return Banner(DesktopAdMediation::kMrecClass); }
    static bool Blocked() {
        const Ads* ads = Ads::Instance();
        const auto* blocker = ads && ads->AdsUi() ? ads->AdsUi()->BlockerActivatorComponent() : nullptr;
        return blocker && blocker->Owner().ActiveInHierarchy();
    }
    bool TableIdle() { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }

    // The lowest screen row (pixels from the bottom) that a corner of South's cards reaches.
    float HandBottom() {
        const auto* camera = Engine::Camera::Main(app->World());
        float lowest = std::numeric_limits<float>::max();
        for (auto* card : Hearts::ActorControllerRegistry::Instance()->MyPlayer()->GetHandCardViews()) {
            const auto* renderer = card->Owner().GetComponent<Engine::SpriteRenderer>();
            if (!renderer || !renderer->GetSprite()) continue;
            const auto& sprite = renderer->GetSprite();
            const auto& transform = Engine::Transform::Of(card->Owner());
            for (const auto corner : sprite->LocalCorners())
                lowest = std::min(lowest, camera->WorldToScreenPoint(transform.TransformPoint({corner.x, corner.y, 0})).y);
        }
        return lowest;
    }

    void Shot(const std::string& name) {
        // A testers' build opens the log console's popup at the first error: no part of these screens.
        if (auto* console = app->World().Find("InAppConsoleCustom")) console->SetActive(false);
        app->Step(0.05);
        auto* target = dynamic_cast<Engine::OffscreenRenderer*>(&app->Renderer());
        ASSERT_NE(target, nullptr);
        ReferencePicture::Expect(*target, "app/ads-" + name);
    }

    TempFolder data;
    std::optional<HeartsApp::App> app;
};

TEST_F(AppLiveAdsTest, TheFooterShowsUnderSouthsHandWhichMakesRoomForIt) {
    auto& app = Start();
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return Footer().has_value() && TableIdle(); }, 600));
    auto* ads = Ads::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->Status(), Tarrow::ModuleStatus::Ready);
    EXPECT_TRUE(ads->IsFooterVisible());
    const auto footer = *Footer();
    EXPECT_FALSE(footer.AtTop);
    ASSERT_GT(footer.HeightPixels, 0);
    EXPECT_FLOAT_EQ(ads->FooterHeightInPixels(), footer.HeightPixels);
    EXPECT_EQ(UiToolkit::BannerHeightProvider::FooterHeight(), static_cast<int>(std::lround(footer.HeightPixels)));
    app.Step(0.5);  // the hand's layout follows the height
    EXPECT_GE(HandBottom(), footer.HeightPixels) << "every card clear of the footer";
    // The footer takes the presses on its strip: the menu bar stands on it, still within reach.
    auto& menu = AppDriver::Find<Hearts::UiMenuPanel>(app);
    AppDriver::Press(app, *menu.NewGameButton.Get());
    EXPECT_TRUE(AppDriver::Find<Hearts::UiNewGamePanel>(app).SlidingPopup->IsUp());
}

TEST_F(AppLiveAdsTest, ANewGamesInterstitialCoversTheBlockerAndPlayGoesOnOnceItCloses) {
    Remote(R"({"AdsConfig": {"NewGameInterstitialProbability": 1, "MinSecondsBetweenInterstitials": 0}})");
    auto& app = Start();
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] {
        const auto* interstitial = Ads::Interstitial();
        return interstitial && interstitial->InterstitialAdUnit() && interstitial->InterstitialAdUnit()->IsLoaded();
    }, 600));
    // The one-time undo spotlight comes once undo is first possible, which depends on the deal, and would
    // take the press on New game: this player has seen it before.
    Hearts::Settings::Instance()->SetHasShownUndoTutorial(true);
    // Into the round.
    auto& undo = AppDriver::Find<Hearts::UiUndoButton>(app);
    ASSERT_TRUE(AppDriver::PlayUntil(app, [&] {
        const auto* spotlight = undo.undoTutorialButton.Get();
        return !AppDriver::Game().PassStep() && AppDriver::South().Hand().Count() < 13 && TableIdle() &&
               !(spotlight && spotlight->IsVisible());
    }));
    auto& menu = AppDriver::Find<Hearts::UiMenuPanel>(app);
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return AppDriver::Pressable(menu.NewGameButton.Get()); }, 200));
    AppDriver::Press(app, *menu.NewGameButton.Get());
    const Engine::Ui::Button* yes = nullptr;
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] {
        return (yes = AppDriver::LiveButton(app, &Hearts::UiNewGamePanel::ButtonYes)) != nullptr;
    }, 200));
    AppDriver::Press(app, *yes);
    app.Step(0.1);
    const auto shown = Library().ShowingFullScreen();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->ClassName, DesktopAdMediation::kInterstitialClass);
    EXPECT_TRUE(Blocked());
    EXPECT_LT(AppDriver::South().Hand().Count(), 13) << "no new game behind the ad";
    Shot("interstitial");

    ASSERT_TRUE(Library().CloseShowing());
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return !Library().ShowingFullScreen() && !Blocked(); }, 20));
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] {
        return AppDriver::Game().PassStep() && AppDriver::South().Hand().Count() == 13;
    }, 400)) << "the new game is dealt";
    EXPECT_TRUE(AppDriver::Game().FinishedRoundScores().empty());
    ASSERT_TRUE(AppDriver::PlayUntil(app, [&] { return AppDriver::South().Hand().Count() < 13; }))
        << "play goes on";
}

TEST_F(AppLiveAdsTest, TheEndOfRoundPanelShowsTheMediumRectangleOverItsSlot) {
    auto& app = Start();
    ASSERT_TRUE(AppDriver::PlayUntil(app, [&] { return AppDriver::Game().RoundFinished(); }));
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] {
        return Mrec().has_value() && AppDriver::LiveButton(app, &Hearts::UiEndRoundPanel::Continue);
    }, 400, 0.05));
    EXPECT_TRUE(Ads::Instance()->IsMrecVisible());
    EXPECT_FALSE(Footer().has_value()) << "the panel bans the footer";
    const auto mrec = *Mrec();
    ASSERT_TRUE(mrec.Position.has_value());
    // Standing on the slot above the board's buttons (the unit's top-left corner, pixels from the top):
    // Continue stays free to press.
    auto& panel = AppDriver::Find<Hearts::UiEndRoundPanel>(app);
    const Engine::Vector2 slot = AppDriver::Middle(*panel.BannerPlaceholder.Get());
    EXPECT_NEAR(mrec.Position->first + mrec.WidthPixels / 2, slot.x, 1.5);
    const auto* slotRect = panel.BannerPlaceholder.Get();
    const float slotBottom = slot.y + slotRect->Height() / 2 * slotRect->GetCanvas()->RootCanvas().ScaleFactor();
    EXPECT_NEAR(static_cast<float>(mrec.Position->second) + mrec.HeightPixels, slotBottom, 1.5);
    const auto* continueRect = panel.Continue->Owner().GetComponent<Engine::Ui::RectTransform>();
    const float continueTop = AppDriver::Middle(*continueRect).y -
                              continueRect->Height() / 2 * continueRect->GetCanvas()->RootCanvas().ScaleFactor();
    EXPECT_LE(static_cast<float>(mrec.Position->second) + mrec.HeightPixels, continueTop);

    AppDriver::Press(app, *AppDriver::LiveButton(app, &Hearts::UiEndRoundPanel::Continue));
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return !Mrec().has_value() && Footer().has_value(); }, 400))
        << "the rectangle goes with the panel and the footer returns";
}

TEST_F(AppLiveAdsTest, ANoAdsPlanTakesTheFooterAndItsRoomAway) {
    auto& app = Start();
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return Footer().has_value() && TableIdle(); }, 600));
    app.Step(0.5);
    const float withFooter = HandBottom();
    Platform::Sdk::Subscriptions::Instance().Grant("vip_monthly");
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] {
        return !Footer().has_value() && UiToolkit::BannerHeightProvider::FooterHeight() == 0;
    }, 200));
    EXPECT_FALSE(Ads::Instance()->IsFooterVisible());
    app.Step(0.5);
    EXPECT_LT(HandBottom(), withFooter) << "the hand moves down into the footer's room";
    app.Step(5);
    EXPECT_FALSE(Footer().has_value()) << "and it stays away";
}

}  // namespace
