// The pieces the app a person runs is made of, seen through the real assembly: sound, the settings on
// disk, the library's round events, the layout events and the start-up gate.
#include <gmock/gmock.h>

#include <algorithm>

#include "AppDriver.h"
#include "screens/panels/UiQuitPanel.h"
#include "LogCapture.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/TarrowInitializer.h"
#include "engine/Animator.h"
#include "engine/Audio/SilentAudio.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "game/record/GameData.h"
#include "game/record/Settings.h"
#include "game/record/SettingsData.h"
#include "game/View/TableScene.h"
#include "platform/DeviceProfile.h"
#include "engine/Input/InputSystem.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"
#include "ui_toolkit/EscButton/EscButton.h"
#include "ui_toolkit/Services/IGameEventBus.h"
#include "ui_toolkit/Services/ILandscapeChangeListener.h"

using HeartsApp::App;

namespace {

// Plays, pauses, turns and restarts the real app through its driver, then checks the objects that
// the app itself uses. The restart tests build several apps one after another over the same
// temporary folder, each in its own scope, so what a later app knows must have come from disk.
// Small probes subscribe to the library's events, the layout switches or the back key stack and
// count what reaches them. A clean end is a Quit after the start-up checks, and a killed process
// is an app that leaves its scope without one.
class AppAssemblyTest : public ::testing::Test {
protected:
    // The cast is to a reference, so it throws if the app runs on another audio back end.
    static Engine::SilentAudio& Silent(App& app) { return dynamic_cast<Engine::SilentAudio&>(app.Audio().Backend()); }
    static bool Played(const Engine::SilentAudio& audio, const std::string& tag) {
        return std::ranges::any_of(audio.Played(), [&](const Engine::PlayedClip& clip) {
            // The leading slash makes the whole file name match: "CardMove" does not accept a clip
            // called "FastCardMove.wav".
            return clip.Path.ends_with("/" + tag + ".wav");
        });
    }
    static int RoundIndex() { return AppDriver::Game().GetRoundIndex(); }

    TempFolder data;
    LogCapture log;
};

// The library counts rounds through its own hub, as the engagement rules will.
struct RoundCounter {
    // The listeners are declared further down but are already built here, because members are
    // initialised before the constructor body runs.
    RoundCounter() {
        Tarrow::EventManager::Instance().GameRoundStarted.Subscribe(started);
        Tarrow::EventManager::Instance().GameRoundFinished.Subscribe(finished);
    }
    ~RoundCounter() {
        // The hub outlives this counter and the listeners hold its address, so they must be taken
        // off before it goes.
        Tarrow::EventManager::Instance().GameRoundStarted.Unsubscribe(started);
        Tarrow::EventManager::Instance().GameRoundFinished.Unsubscribe(finished);
    }
    int starts = 0, ends = 0;
    Tarrow::Event<>::Listener started{[this] { ++starts; }};
    Tarrow::Event<>::Listener finished{[this] { ++ends; }};
};

TEST_F(AppAssemblyTest, AWholeGameSoundsUntilMutedAndTheLibraryCountsItsRounds) {
    // Created before the app, because the first deal already happens while the table opens and has
    // to be counted.
    RoundCounter rounds;
    // A whole game, so logic only: drawing every frame of it is what a sanitized build cannot afford.
    App::Setup setup = AppDriver::SetupFor(data);
    setup.BackEnd = Engine::RenderBackEnd::None;
    App app(setup);
    ASSERT_TRUE(AppDriver::OpenTable(app));
    Engine::SilentAudio& audio = Silent(app);
    EXPECT_EQ(rounds.starts, 1) << "the first deal";

    ASSERT_TRUE(AppDriver::PlayUntil(app, [] { return AppDriver::Game().RoundFinished(); }));
    EXPECT_TRUE(Played(audio, "CardMove")) << "deal, pass and plays";
    EXPECT_TRUE(Played(audio, "PlayQueenOfSpades")) << "every round plays the queen";
    const bool southTookATrick = AppDriver::South().CollectedCards().Count() > 0;
    // The collect sound depends on the cards, so it is checked both ways: heard if South took a
    // trick, absent if not.
    EXPECT_EQ(Played(audio, "PlayerCollect"), southTookATrick);
    EXPECT_EQ(rounds.ends, 1);

    // Muted at the table: the next round is silent.
    Hearts::Settings::Instance()->SetIsSound(false);
    // Emptied after muting, so the clips of the first round do not count against the silent one.
    audio.ClearPlayed();
    const int muted = RoundIndex();
    // The finished state of the last round still holds at this moment, so the index must grow as
    // well. With an index of 0, the wait ends only when round 1 or later is finished.
    ASSERT_TRUE(AppDriver::PlayUntil(app, [&] { return RoundIndex() > muted && AppDriver::Game().RoundFinished(); }));
    EXPECT_TRUE(audio.Played().empty());

    Hearts::Settings::Instance()->SetIsSound(true);
    ASSERT_TRUE(AppDriver::PlayUntil(app, [] { return AppDriver::Game().GameFinished(); }, 200000));
    // The list was empty at the end of the muted round, so this clip was played after the sound
    // came back.
    EXPECT_TRUE(Played(audio, "CardMove"));
    // The length of a game depends on the cards, so the expected count is taken from the score
    // list. Equal starts also show that no new round was dealt after the last one.
    const int finishedRounds = static_cast<int>(AppDriver::Game().FinishedRoundScores().size());
    EXPECT_EQ(rounds.starts, finishedRounds);
    EXPECT_EQ(rounds.ends, finishedRounds);
    const auto& stats = Hearts::GameData::Instance()->State->Statistics;
    EXPECT_EQ(stats.GamesPlayed, 1);
    EXPECT_EQ(stats.HandsPlayed, finishedRounds);
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

TEST_F(AppAssemblyTest, ASettingChangedAtTheTableIsOnDiskAfterAQuitOrAFocusLossAlone) {
    {
        App app(AppDriver::SetupFor(data));
        ASSERT_TRUE(AppDriver::OpenTable(app));
        EXPECT_FALSE(Hearts::GameController::Instance()->IsUndoFree()) << "the app's player is Free";
        Hearts::Settings::Instance()->SetIsSound(false);
        AppDriver::PastStartUpChecks(app);
    app.Quit();
    }
    {
        App app(AppDriver::SetupFor(data));
        ASSERT_TRUE(AppDriver::OpenTable(app));
        EXPECT_FALSE(Hearts::Settings::Instance()->IsSound()) << "kept over a clean quit";
        // The disk holds "off" from the first quit. If the third app finds "on", only this second
        // run can have stored it.
        Hearts::Settings::Instance()->SetIsSound(true);
        AppDriver::PastStartUpChecks(app);
        app.World().PostAppEvent(Engine::AppEvent::FocusLost);
        // The posted event is handled inside a step, so the save needs this one.
        app.Step(0.1);
        // Gone without a quit, as a killed process: only what reached the disk remains.
    }
    App app(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    EXPECT_TRUE(Hearts::Settings::Instance()->IsSound()) << "the focus loss put it on disk";
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

TEST_F(AppAssemblyTest, APauseAloneKeepsTheGameForAKilledProcess) {
    // Kept outside the scope so the hand can be compared after the first app is gone.
    HeartsLogic::Deck hand;
    {
        App app(AppDriver::SetupFor(data));
        ASSERT_TRUE(AppDriver::OpenTable(app));
        // The pass is played first so that the saved state differs from a new deal: a restart that
        // dealt afresh would be back in the pass step with other cards.
        ASSERT_TRUE(AppDriver::PlayUntil(app, [] { return !AppDriver::Game().PassStep(); }));
        hand = AppDriver::South().Hand();
        app.World().PostAppEvent(Engine::AppEvent::Minimized);
        app.Step(0.1);
        AppDriver::PastStartUpChecks(app);
    }
    App app(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    EXPECT_FALSE(AppDriver::Game().PassStep());
    EXPECT_EQ(AppDriver::South().Hand(), hand) << "the game after the pass, resumed";
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

// A layout switch of the toolkit that notes the turns it hears.
class TurnProbe : public UiToolkit::AdjusterSwitch {
    ENGINE_TYPE_NAME("Tests.TurnProbe")
public:
    void OnLandscapeChange(bool isLandscape) override {
        // Noted before the base class handles the turn, so the list keeps every call in order,
        // repeats included.
        turns.push_back(isLandscape);
        AdjusterSwitch::OnLandscapeChange(isLandscape);
    }
    void UpdateData() override {}
    std::vector<bool> turns;
};

TEST_F(AppAssemblyTest, ATurnOfTheDeviceReachesTheLayoutSwitchesOnce) {
    App app(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_NE(UiToolkit::IGameEventBus::Current(), nullptr) << "the game scene fills the toolkit's bus";
    // Added once the table is open, so it hears only the turns made below.
    auto& probe = app.World().CreateObject("TurnProbe").AddComponent<TurnProbe>();

    auto& device = *Tarrow::ServiceLocator<Platform::DeviceProfile>::Instance();
    // This is the profile the app itself reads. Swapping the sides turns 1080 by 1920 into 1920 by
    // 1080, which is wider than high and so landscape.
    std::swap(device.ScreenWidth, device.ScreenHeight);
    // Several frames pass after the single turn, so a switch told again on each frame would leave
    // more than one entry.
    for (int i = 0; i < 5; ++i) app.Step(0.1);
    EXPECT_THAT(probe.turns, ::testing::ElementsAre(true));
    std::swap(device.ScreenWidth, device.ScreenHeight);
    for (int i = 0; i < 5; ++i) app.Step(0.1);
    EXPECT_THAT(probe.turns, ::testing::ElementsAre(true, false));
    AppDriver::PastStartUpChecks(app);
    app.Quit();
    EXPECT_EQ(UiToolkit::IGameEventBus::Current(), nullptr) << "emptied with the scene";
}

TEST_F(AppAssemblyTest, AGameSceneOpenedOnItsOwnWaitsForTheLibraryAndTheRecord) {
    App app(AppDriver::SetupFor(data));
    app.Start(Hearts::TableScene::Name);
    app.Step(0.1);
    const auto* library = Tarrow::TarrowInitializer::Instance();
    ASSERT_NE(library, nullptr);
    // The library may already be ready after one step. The held state can be seen only if it is
    // not, so the check depends on it.
    if (!library->Initialized()) {
        EXPECT_EQ(Hearts::GameController::Instance(), nullptr) << "held inactive behind the gate";
    }
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return app.AtTable(); }));
    EXPECT_TRUE(Tarrow::TarrowInitializer::Instance()->Initialized());
    EXPECT_NE(Hearts::GameData::Instance()->State, nullptr);
    EXPECT_EQ(app.World().Find("TarrowInitializationChecker"), nullptr) << "the gate removed itself";
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

struct BackProbe : UiToolkit::IEscButtonHandler {
    void OnEscButtonPressed() override { ++presses; }
    int presses = 0;
};

TEST_F(AppAssemblyTest, TheBackKeyReachesTheTopHandlerAndASceneChangeEmptiesTheStack) {
    App app(AppDriver::SetupFor(data));
    app.Start();
    app.Step(0.1);
    auto* stack = UiToolkit::EscButton::Instance();
    ASSERT_NE(stack, nullptr);
    // This handler is never popped by the test: the scene change has to drop it from the stack.
    BackProbe consentHandler;
    stack->PushHandler(consentHandler);
    ASSERT_TRUE(app.PressConsentAccept());
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return app.AtTable(); }));
    ASSERT_EQ(UiToolkit::EscButton::Instance(), stack) << "one stack for every scene";
    // The consent scene's handler is gone; the table's quit confirmation waits at the bottom.
    app.Step(0.1);
    ASSERT_EQ(stack->HandlerCount(), 1u) << "no handler outlives its scene";
    EXPECT_NE(dynamic_cast<const Hearts::UiQuitPanel*>(stack->TopHandler()), nullptr);

    BackProbe lower, upper;
    stack->PushHandler(lower);
    // Pushed last, so it is on top and must take the press alone.
    stack->PushHandler(upper);
    // As the back end reports it: inside the next frame, before the per-frame updates.
    app.World().PostAfter(std::chrono::nanoseconds{0},
                          [&] { Engine::InputSystem::Find(app.World())->BackKeyPressed(); });
    app.Step(0.1);
    // The second step shows that one press is handled once and is not passed on to the lower
    // handler a frame later.
    app.Step(0.1);
    EXPECT_EQ(upper.presses, 1);
    EXPECT_EQ(lower.presses, 0);
    EXPECT_EQ(consentHandler.presses, 0);
    // The stack refers to these local objects, so they are popped, top first, before the app quits
    // and they go out of scope.
    stack->PopHandler(upper);
    stack->PopHandler(lower);
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

TEST_F(AppAssemblyTest, TheConsentLogoFitsTheDeviceAndTheSplashMovesOnceTheTermsAreGiven) {
    struct Case {
        const char* device;
        const char* logo;
        float size;
    };
    for (const Case& c : {Case{"phone", "Overlays/LogoPhone", 280}, Case{"tablet", "Overlays/LogoTablet", 360}}) {
        SCOPED_TRACE(c.device);
        // Each device gets its own folder. With a shared one, the consent given on the phone would
        // be remembered and the tablet would not show the view.
        TempFolder folder;
        App app(AppDriver::SetupFor(folder, c.device));
        app.Start();
        app.Step(0.1);
        ASSERT_TRUE(app.ConsentShowing());
        Engine::GameObject* logo = app.World().Find("Logo");
        ASSERT_NE(logo, nullptr) << "the opt-out view shows outside the opt-in countries";
        const auto& sprite = logo->GetComponent<Engine::Ui::Image>()->GetSprite();
        ASSERT_TRUE(sprite.has_value());
        EXPECT_EQ(sprite->Texture, c.logo);
        EXPECT_EQ(logo->GetComponent<Engine::Ui::RectTransform>()->SizeDelta().x, c.size) << "its own size";

        // The argument includes inactive objects, which is needed because the splash is hidden at
        // this point.
        const auto animators = app.World().FindObjectsOfType<Engine::Animator>(true);
        ASSERT_EQ(animators.size(), 1u) << "the splash's suit row, hidden with the splash";
        // A handle can be tested after its object is destroyed, unlike a plain pointer, and the
        // splash may go away once consent is given.
        Engine::Handle<Engine::Animator> breathing(animators.front());
        EXPECT_TRUE(breathing->Enabled()) << "started with the splash";
        EXPECT_FALSE(breathing->Owner().ActiveInHierarchy()) << "which the consent hides";
        // Enabled but inside a hidden object, the animator has not advanced at all. After the
        // consent press a single step is enough to move it.
        EXPECT_EQ(breathing->PlayedSeconds(), 0.0);
        ASSERT_TRUE(app.PressConsentAccept());
        app.Step(0.1);
        ASSERT_TRUE(breathing) << "the splash still shows";
        EXPECT_TRUE(breathing->Enabled());
        EXPECT_GT(breathing->PlayedSeconds(), 0.0);
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return app.AtTable(); }));
        AppDriver::PastStartUpChecks(app);
        app.Quit();
    }
}

}  // namespace
