// The ad library's stand-in in the app the person runs: its classes are on the bridge, it answers on the
// app's clock, the ad module sets up over it and shows the footer, and what the library shows is drawn
// over the game.
#include <gtest/gtest.h>

#include "AppDriver.h"
#include "DesktopAdsView.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobFooter.h"
#include "Tarrow/Modules/Advertisement/Wrappers/FooterAd.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobInterstitial.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "engine/Gui/ImmediateGui.h"
#include "engine/Text/Font.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/DesktopAndroid.h"

namespace {

using Platform::Android::DesktopAdMediation;
using namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients;

// Runs the whole app on stepped time and reads what its ad view draws as a list of GUI commands,
// so labels and positions are checked without pixels. Each test opens the table first, because the
// ad module starts with the app. The first test lets the module's own footer appear, while the
// others hide it and then drive footer or interstitial clients of their own. Loads and close
// events come through as the app is stepped, and a click is a GUI pass given a press position.
class AppAdsTest : public ::testing::Test {
protected:
    // One GUI pass of the app's ad view, with a press at `press` when given.
    std::vector<Engine::Gui::GuiCommand> Draw(std::optional<Engine::Vector2> press = std::nullopt) {
        auto& view = AppDriver::Find<HeartsApp::DesktopAdsView>(app);
        // The press belongs to this one GUI object, so a click lasts for a single pass and the
        // next Draw starts without it.
        Engine::Gui::ImmediateGui gui(static_cast<float>(app.Device().ScreenWidth),
                                      static_cast<float>(app.Device().ScreenHeight), font.get(), press);
        // The view is called directly with a GUI the test owns, so its commands can be read back.
        // A press acts on the view during this pass, even if the caller drops the returned list.
        gui.Run([&](Engine::Gui::ImmediateGui& pass) { view.OnGUI(pass); });
        return gui.Commands();
    }
    static const Engine::Gui::GuiCommand* TextOf(const std::vector<Engine::Gui::GuiCommand>& commands,
                                                 std::string_view text) {
        // The text must match in full, and the first match wins. The result points into the
        // caller's vector, so that vector has to outlive any use of the rect.
        for (const auto& command : commands)
            if (command.kind == Engine::Gui::GuiCommand::Kind::Text && command.text == text) return &command;
        return nullptr;
    }

    // The view tests draw ads of their own: the ad module's footer is hidden first.
    void PutTheModulesFooterAway() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(AppDriver::AdsStarted(app));
        Tarrow::Modules::Advertisement::Ads::Footer()->Hide();
        app.Step(0.1);
        ASSERT_TRUE(Draw().empty());
    }

    // The folder is declared before the app, so it exists when the setup needs it and is removed
    // only after the app is destroyed.
    TempFolder data;
    HeartsApp::App app{AppDriver::SetupFor(data)};
    std::unique_ptr<Engine::Font> font = Engine::Font::DejaVuSans();
};

}  // namespace

TEST_F(AppAdsTest, TheAdModuleIsReadyAndTheFooterShowsAtTheBottomAfterItsFirstLoad) {
    ASSERT_TRUE(AppDriver::OpenTable(app));
    auto& bridge = Platform::Android::AndroidBridge::Instance();
    for (const char* name : {DesktopAdMediation::kMediationClass, DesktopAdMediation::kConsentUtilClass,
                             DesktopAdMediation::kFooterClass, DesktopAdMediation::kMrecClass,
                             DesktopAdMediation::kInterstitialClass, DesktopAdMediation::kRewardedClass})
        EXPECT_TRUE(bridge.HasClass(name)) << name;
    ASSERT_TRUE(AppDriver::AdsStarted(app));
    const auto* module = Tarrow::Modules::Advertisement::Ads::Instance();
    EXPECT_EQ(module->Status(), Tarrow::ModuleStatus::Ready);
    auto& ads = app.Android().AdMediation();
    // One live object per format shows that the module made its clients, and made none of them
    // twice.
    for (const char* name : {DesktopAdMediation::kFooterClass, DesktopAdMediation::kMrecClass,
                             DesktopAdMediation::kInterstitialClass, DesktopAdMediation::kRewardedClass})
        EXPECT_EQ(ads.LiveObjects(name), 1) << name;

    app.Step(0.1);
    const auto commands = Draw();
    const auto* label = TextOf(commands, HeartsApp::DesktopAdsView::FooterLabel);
    ASSERT_NE(label, nullptr) << "the footer shows as soon as its first ad has loaded";
    const float bottom = static_cast<float>(app.Device().ScreenHeight);
    // Y grows downwards, so a large y is low on the screen. With a height of 1600 and a density of
    // 2, the label must start below 1500.
    EXPECT_GT(label->rect.y, bottom - 50 * app.Device().Density) << "at the bottom of the screen";
    EXPECT_TRUE(Tarrow::Modules::Advertisement::Ads::Footer()->IsAvailable());
}

TEST_F(AppAdsTest, AFooterMadeThroughTheBridgeFillsAfterASecondAndShowsAsALabelledBox) {
    ASSERT_TRUE(AppDriver::OpenTable(app));
    PutTheModulesFooterAway();
    ASSERT_NE(Tarrow::ThreadManager::UnsafeInstance(), nullptr);
    QVAdmobFooter footer("footer-unit");
    int loaded = 0;
    // Subscribed before the load is asked for, so the count covers the whole life of the request.
    footer.OnAdLoaded().Subscribe([&] { ++loaded; });
    footer.LoadAd();
    // Show comes before the ad has filled. The request is kept, and the footer appears after the
    // fill without a second Show.
    footer.Show();
    // Nine steps of 0.1 make 0.9 seconds, still short of the fill. The two further steps below
    // reach 1.1, so a rounded sum just under 1.0 cannot decide the result.
    for (int i = 0; i < 9; ++i) app.Step(0.1);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(TextOf(Draw(), HeartsApp::DesktopAdsView::FooterLabel), nullptr)
        << "nothing to show before the fill";
    app.Step(0.1);
    app.Step(0.1);
    EXPECT_EQ(loaded, 1);

    const auto commands = Draw();
    const auto* label = TextOf(commands, HeartsApp::DesktopAdsView::FooterLabel);
    ASSERT_NE(label, nullptr);
    const float bottom = static_cast<float>(app.Device().ScreenHeight);
    EXPECT_GT(label->rect.y, bottom - 50 * app.Device().Density) << "at the bottom of the screen";
    EXPECT_NE(TextOf(commands, "com.google.ads.mediation.admob.AdMobAdapter"), nullptr);
    footer.Hide();
    // No step lies between Hide and this pass, so hiding has to take effect at once.
    EXPECT_TRUE(Draw().empty());
    footer.Destroy();
}

TEST_F(AppAdsTest, AFullScreenAdIsAPanelThatAClickCloses) {
    ASSERT_TRUE(AppDriver::OpenTable(app));
    PutTheModulesFooterAway();
    QVAdmobInterstitial interstitial("inter-unit");
    int closed = 0;
    interstitial.OnAdClosed().Subscribe([&] { ++closed; });
    interstitial.LoadAd();
    ASSERT_TRUE(AppDriver::RunUntil(
        app, [&] { return interstitial.IsLoaded(); }, 20));
    interstitial.Show();
    app.Step(0.1);
    const auto panel = Draw();
    const auto* close = TextOf(panel, HeartsApp::DesktopAdsView::CloseText);
    ASSERT_NE(close, nullptr);
    // The rect holds a corner and a size, so half the size is added to reach the centre: x 100
    // with width 40 gives 120.
    const Engine::Vector2 middle{close->rect.x + close->rect.width / 2,
                                 close->rect.y + close->rect.height / 2};
    Draw(middle);
    app.Step(0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Draw().empty());

    // Left alone, the panel closes by itself after a few seconds.
    interstitial.Destroy();
    QVAdmobInterstitial next("inter-unit");
    // Both ads count into the same variable. It stands at 1 after the click, so reaching 2 below
    // means this second ad closed.
    next.OnAdClosed().Subscribe([&] { ++closed; });
    next.LoadAd();
    ASSERT_TRUE(AppDriver::RunUntil(
        app, [&] { return next.IsLoaded(); }, 20));
    next.Show();
    app.Step(0.1);
    // The panel must be seen open first, or the empty pass at the end would prove nothing.
    EXPECT_FALSE(Draw().empty());
    ASSERT_TRUE(AppDriver::RunUntil(
        app, [&] { return closed == 2; }, 100));
    EXPECT_TRUE(Draw().empty());
    next.Destroy();
}
