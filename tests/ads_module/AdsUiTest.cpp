// The overlays around full-screen ads, made from their templates: the interaction blocker's tap window,
// its log lines and callback, its debug tint, a blocker template that is missing or lacks its component,
// the loading screen and its indicator turning on real time, and pictures of both overlays.
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "ReferencePicture.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsOverlayTemplates.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsUi.h"
#include "Tarrow/Modules/Advertisement/Ui/ImageRotator.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiRenderer.h"
#include "platform/sdk/Crashlytics.h"
#include "platform/sdk/SdkRecorder.h"

namespace {

using Tarrow::Modules::Advertisement::Ui::AdsOverlayTemplates;
using Tarrow::Modules::Advertisement::Ui::AdsUi;
using Tarrow::Modules::Advertisement::Ui::BlockerActivator;
using Tarrow::Modules::Advertisement::Ui::ImageRotator;
using ::testing::ElementsAre;

// Portrait size shared by the overlay canvases and the offscreen renderer, so a tap's pixel, the
// layout and a picture's pixels all lie in the same 1080 x 1920 space.
constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 1920;

class AdsUiTest : public EngineFixture {
protected:
    // The templates must be registered before Make, because AdsUi is given only their names and
    // the store to look them up in. The recorder is a shared instance, so it is cleared to keep
    // another test's crash-log lines out of the exact comparisons here.
    AdsUiTest() {
        AdsOverlayTemplates::Register(assets);
        Platform::Sdk::SdkRecorder::Instance().Clear();
    }

    // Builds the AdsUi in place, destroying one made earlier in the same test. Passing
    // std::nullopt for `loading` gives an AdsUi without a loading screen.
    AdsUi& Make(std::optional<std::string> loading = AdsOverlayTemplates::LoadingScreenPath,
                const std::string& blocker = AdsOverlayTemplates::InteractionBlockerPath) {
        ui.emplace(World(), assets, std::move(loading), blocker);
        // Either root may be null, the loading screen when none was asked for and the blocker when
        // its template failed. Blocker() is therefore tested before Owner() is called on it.
        for (auto* object : {ui->LoadingScreen(), Blocker() ? &Blocker()->Owner() : nullptr})
            if (object)
                object->GetComponent<Engine::Ui::Canvas>()->SetScreenSize({ScreenWidth, ScreenHeight});
        // Called for its side effect: it empties the capture, so a test's first Lines() holds only
        // what the test itself caused.
        Lines();
        return *ui;
    }
    BlockerActivator* Blocker() { return ui->BlockerActivatorComponent(); }
    // Needs a blocker to exist; a test whose template may fail must check Blocker() first.
    bool BlockerShown() { return Blocker()->Owner().ActiveInHierarchy(); }

    // A tap somewhere on the screen, through the UI event system.
    void Tap(Engine::Vector2 pixel = {200, 1500}) {
        // Press and release fall on the same pixel with no frame between them, so a tap takes no
        // time and the blocker's elapsed seconds come from the Frame calls alone.
        events.PointerPressed(pixel);
        events.PointerReleased(pixel);
    }
    // The info lines logged since the last call.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        // Take hands over the entries of every level, and those that are not Info are dropped
        // here. A test that wants exceptions must read the log itself before calling this.
        for (auto& entry : log.Take())
            if (entry.Level == Platform::LogLevel::Info) lines.push_back(entry.Message);
        return lines;
    }
    std::vector<std::string> CrashLog() { return Platform::Sdk::Crashlytics::Instance().LogLines(); }

    // Draws the whole world's UI into the offscreen target. The clear colour remains wherever
    // nothing covers it, which is how a picture shows that an overlay is see-through.
    void Render(Engine::Color clear) {
        renderer.BeginFrame(clear);
        drawer.Draw(World(), renderer);
        renderer.EndFrame();
    }

    LogCapture log;
    Engine::AssetStore assets{HEARTS_ASSETS_DIR};
    Engine::Ui::EventSystem& events =
        World().CreateObject("EventSystem").AddComponent<Engine::Ui::EventSystem>();
    // Declared after the log, the assets and the event system reference, so it is destroyed before
    // the store it was built from and anything it logs on the way out still has a capture.
    std::optional<AdsUi> ui;
    Engine::OffscreenRenderer renderer{ScreenWidth, ScreenHeight};
    Engine::Ui::UiRenderer drawer;
};

// Follows one showing across the blocker's 3 s timeout: a tap at 1.0 s changes nothing, and a tap
// at 3.2 s hides the blocker and runs the callback.
TEST_F(AdsUiTest, ATapBeforeTheTimeoutIsIgnoredAndOneAfterItEndsTheFlowOnce) {
    Make();
    ASSERT_NE(Blocker(), nullptr);
    EXPECT_FALSE(BlockerShown()) << "made hidden";
    int calls = 0;
    ui->ShowBlocker([&] { ++calls; });
    EXPECT_TRUE(BlockerShown());
    EXPECT_THAT(Lines(), ElementsAre("[Ads] Blocker was shown"));
    Frame(1.0);
    Tap();
    EXPECT_TRUE(BlockerShown());
    EXPECT_EQ(calls, 0);
    // 1.0 + 2.2 = 3.2 s since the showing, which is past the timeout and is the time printed with
    // three decimals in the message below.
    Frame(2.2);
    Tap();
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(calls, 1);
    const std::string text = "Blocker used, tap at 3.200 interstitial not shown";
    // The order matters: the tap is reported before the blocker hides. The same text goes to the
    // crash log, while the shown and hidden lines stay out of it.
    EXPECT_THAT(Lines(), ElementsAre(text, "[Ads] Blocker was hidden"));
    EXPECT_THAT(CrashLog(), ElementsAre(text));
    Tap();
    EXPECT_EQ(calls, 1) << "hidden, it takes no more taps";
}

TEST_F(AdsUiTest, OnceTheInterstitialOpenedAnEarlyTapIsAccepted) {
    Make();
    int calls = 0;
    ui->ShowBlocker([&] { ++calls; });
    // The blocker hears this through the shared event manager. It lifts the timeout, so the tap at
    // 0.5 s counts and the message ends in "shown" rather than "not shown".
    Tarrow::EventManager::Instance().EmitShowInterstitial();
    Frame(0.5);
    Tap();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(CrashLog(), ElementsAre("Blocker used, tap at 0.500 interstitial shown"));

    // A new showing starts its window afresh, and an opening seen while hidden does not count.
    Tarrow::EventManager::Instance().EmitShowInterstitial();
    // Were the opening above remembered, or the first showing's one carried over, the tap 0.5 s
    // into this showing would be accepted and calls would become 2.
    ui->ShowBlocker([&] { ++calls; });
    Frame(0.5);
    Tap();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(BlockerShown());
}

TEST_F(AdsUiTest, HidingTheBlockerRunsNoCallbackAndStopsListeningForOpenings) {
    Make();
    const auto& openings = Tarrow::EventManager::Instance().OnShowFullScreenBanner;
    // The event manager is shared, so the count is taken before the first showing and later counts
    // are compared with it rather than with a fixed number.
    const size_t listeners = openings.ListenerCount();
    int calls = 0;
    ui->ShowBlocker([&] { ++calls; });
    ui->ShowBlocker([&] { ++calls; });
    EXPECT_EQ(openings.ListenerCount(), listeners + 1) << "shown twice, listening once";
    // 4 s is past the timeout, when a tap would run the callback. Calls staying at 0 therefore
    // shows that HideBlocker itself does not run it.
    Frame(4);
    ui->HideBlocker();
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(openings.ListenerCount(), listeners);
    EXPECT_THAT(Lines(), ElementsAre("[Ads] Blocker was shown", "[Ads] Blocker was shown",
                                     "[Ads] Blocker was hidden"));
    // Only a used tap is written to the crash log, and none was made here.
    EXPECT_TRUE(CrashLog().empty());
}

TEST_F(AdsUiTest, TheDebugTintIsRedForTheTimeoutThenGreenWhileInteractable) {
    Make();
    auto* image = Blocker()->Owner().GetComponent<Engine::Ui::Image>();
    // Kept to compare with at the end, since switching the tint off has to give back the
    // template's own colour.
    const auto original = image->GetColor();
    EXPECT_EQ(original.a, 0) << "invisible unless tinted";
    ui->ShowBlocker(nullptr);
    Blocker()->ToggleVisibility();
    // 1 s lies within the timeout and gives the waiting colour; the next step reaches 1 + 2.1 =
    // 3.1 s and gives the accepting one.
    Frame(1);
    EXPECT_EQ(image->GetColor(), BlockerActivator::VisibleColor);
    Frame(2.1);
    EXPECT_EQ(image->GetColor(), BlockerActivator::EnabledColor);
    // The timeout has passed, yet a button that cannot be pressed brings the waiting colour back:
    // the tint follows both conditions, and is looked at again on the next frame.
    Blocker()->Owner().GetComponent<Engine::Ui::Button>()->SetInteractable(false);
    Frame(0.1);
    EXPECT_EQ(image->GetColor(), BlockerActivator::VisibleColor);
    Blocker()->ToggleVisibility();
    Frame(0.1);
    EXPECT_EQ(image->GetColor(), original);
}

TEST_F(AdsUiTest, ABlockerTemplateThatIsMissingOrLacksItsComponentIsLoggedOnceAndLeavesNothing) {
    // This template builds a canvas and an image but no BlockerActivator, so it can be
    // instantiated and fails only when the component is looked for. The second name in the loop is
    // not registered at all.
    assets.RegisterTemplate("PlainOverlay", [](Engine::GameObject& root) {
        root.AddComponent<Engine::Ui::RectTransform>();
        root.AddComponent<Engine::Ui::Canvas>();
        root.AddComponent<Engine::Ui::Image>();
    });
    for (const char* name : {"PlainOverlay", "NoSuchTemplate"}) {
        SCOPED_TRACE(name);
        std::vector<std::string> exceptions;
        // The AdsUi of the previous round goes first, with a frame to finish its removal, and the
        // log is emptied so that the exceptions counted below come from this construction alone.
        ui.reset();
        Frame();
        log.Take();
        // Built directly instead of through Make, whose final Lines() call would throw away the
        // exception entry this test looks for.
        ui.emplace(World(), assets, std::nullopt, name);
        for (auto& entry : log.Take())
            if (entry.Level == Platform::LogLevel::Exception) exceptions.push_back(entry.Message);
        ASSERT_EQ(exceptions.size(), 1u);
        EXPECT_THAT(exceptions[0], ::testing::HasSubstr(AdsUi::MissingBlockerText));
        EXPECT_EQ(Blocker(), nullptr);
        // Without a blocker both calls must do nothing. The callback is not run either, so a
        // caller cannot count on it when the blocker failed to load.
        int calls = 0;
        ui->ShowBlocker([&] { ++calls; });
        ui->HideBlocker();
        Frame();
        EXPECT_EQ(calls, 0);
        // No loading screen was asked for, so an Image found here could only be a remnant of the
        // failed blocker. The PlainOverlay round is the one that could leave it.
        EXPECT_EQ(World().FindObjectOfType<Engine::Ui::Image>(true), nullptr) << "no copy left over the game";
    }
}

TEST_F(AdsUiTest, TheLoadingScreenComesAndGoesAndItsIndicatorTurnsOnRealTime) {
    Make();
    ASSERT_NE(ui->LoadingScreen(), nullptr);
    EXPECT_FALSE(ui->LoadingScreen()->ActiveSelf());
    ui->ShowLoadingScreen();
    EXPECT_TRUE(ui->LoadingScreen()->ActiveSelf());
    auto* rotator = ui->LoadingScreen()->GetComponentInChildren<ImageRotator>();
    ASSERT_NE(rotator, nullptr);
    EXPECT_EQ(rotator->speed, -120);
    auto& indicator = *rotator->Owner().GetComponent<Engine::Ui::RectTransform>();
    // With scaled time stopped, an indicator driven by it would not turn at all.
    World().GetTime().SetTimeScale(0);
    Frame(0.1);
    // Read after one frame has run, so the difference covers only the next 0.5 s: -120 degrees a
    // second x 0.5 = -60.
    const float start = indicator.RotationZ();
    Frame(0.5);
    EXPECT_NEAR(indicator.RotationZ() - start, -60, 1e-3) << "half a second of unscaled time";
    ui->HideLoadingScreen();
    EXPECT_FALSE(ui->LoadingScreen()->ActiveSelf());

    // Replaces the first AdsUi with one that has no loading screen; showing it must then be a call
    // without effect, not a use of the null pointer.
    ui.emplace(World(), assets, std::nullopt, AdsOverlayTemplates::InteractionBlockerPath);
    EXPECT_EQ(ui->LoadingScreen(), nullptr);
    ui->ShowLoadingScreen();
}

TEST_F(AdsUiTest, PicturesOfTheLoadingScreenAndTheTintedBlocker) {
    const Engine::Color table{0.1f, 0.45f, 0.25f, 1};
    // Something of the game beneath, to show the overlays let it through.
    auto& game = World().CreateObject("Game");
    game.AddComponent<Engine::Ui::RectTransform>();
    game.AddComponent<Engine::Ui::Canvas>().SetScreenSize({ScreenWidth, ScreenHeight});
    auto& panel = World().CreateObject("Panel", &game);
    auto& panelRect = panel.AddComponent<Engine::Ui::RectTransform>();
    // With both anchors at the same point the size delta is the panel's full size, 700 x 500, and
    // the anchored position is an offset from the centre.
    panelRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panelRect.SetSizeDelta({700, 500});
    panelRect.SetAnchoredPosition({0, 500});
    panel.AddComponent<Engine::Ui::Image>().SetColor({1, 1, 1, 1});
    Make();
    ui->ShowLoadingScreen();
    // The frames have fixed lengths, so the indicator stands at the same angle on every run and
    // the picture can be compared.
    Frame(0.1);
    Frame(0.3);
    Render(table);
    ReferencePicture::Expect(renderer, "ads/loading-screen");

    ui->HideLoadingScreen();
    ui->ShowBlocker(nullptr);
    Blocker()->ToggleVisibility();
    // 1 s is within the 3 s timeout, so the tint is the waiting one; after 2.5 s more, at 3.5 s,
    // it is the accepting one.
    Frame(1);
    Render(table);
    ReferencePicture::Expect(renderer, "ads/blocker-tinted-waiting");
    Frame(2.5);
    Render(table);
    ReferencePicture::Expect(renderer, "ads/blocker-tinted-accepting");
}

}  // namespace
