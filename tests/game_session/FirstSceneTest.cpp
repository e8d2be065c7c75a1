/*
 * Drives the start of the app from the consent scene to a playable table. The fixture registers
 * builders for the GDPR and Game scenes; loading the first creates the loader, the game data, the
 * library initializer and the consent provider, and consent then lets the library start, the
 * record load and the Game scene open. Most checks wait by running frames until the table has its
 * logic. Consent state, Firebase and the native class live outside the world, so they are reset by
 * hand between starts and at the end.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "TableFixture.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "Tarrow/TarrowInitializer.h"
#include "game/start/ConsentBackgroundsSelector.h"
#include "game/start/ConsentProvider.h"
#include "game/start/ConsentScreenArranger.h"
#include "game/start/SceneLoader.h"
#include "game/start/TarrowInitializationChecker.h"
#include "platform/android/DesktopAndroid.h"
#include "platform/sdk/FirebaseAnalytics.h"

using namespace Hearts;
using Tarrow::Modules::Consent::ConsentManager;

namespace {

class FirstSceneTest : public TableFixture {
protected:
    FirstSceneTest() {
        MakeGate(false);
        RemoteConfig().SetFetchDelay(std::chrono::seconds(2));
        NewProcess();
    }
    // The process state the app's start-up builds before the first scene.
    void NewProcess() {
        // The constructor calls this once and the resume test calls it again after a kill, so the
        // object is made when none is held and otherwise kept.
        if (!declination_)
            declination_ =
                &World().CreateObject("AppDeclinationManager").AddComponent<Tarrow::AppDeclinationManager>();
        World().DontDestroyOnLoad(declination_->Owner());  // the app configuration outlives the scenes
        // The reset must leave stored consent alone: the resume test accepts the terms once, kills
        // the app, passes through here again and still reaches the table without a second
        // acceptance.
        ConsentManager::ResetForTests();
        ConsentManager::Initialize();
        World().AddScene("GDPR", [this](Engine::World& world) {
            // The object is created inactive and switched on after its fields are filled, so the
            // component does not come to life with an empty scene list. The consent provider below
            // is built in the same way for its two content objects.
            auto& loaderObject = world.CreateObject("SceneLoader", nullptr, false);
            auto& loader = loaderObject.AddComponent<SceneLoader>();
            loader.DontDestroyOnSceneLoad = true;
            loader.SceneDescs = {{SceneType::GDPR, "GDPR"}, {SceneType::Game, "Game"}};
            loaderObject.SetActive(true);
            MakeGameData(world);
            Tarrow::TarrowInitializer::CreateForFirstScene(world);
            consent = &world.CreateObject("Consent");
            splash = &world.CreateObject("Splash");
            auto& provider =
                world.CreateObject("ConsentProvider", nullptr, false).AddComponent<ConsentProvider>();
            provider.ConsentContent = consent;
            provider.SplashContent = splash;
            provider.Owner().SetActive(true);
        });
        // Registering a scene builds nothing yet. The lambda runs when the loader opens the scene,
        // and it captures the fixture, which must therefore outlive the world.
        World().AddScene("Game", [this](Engine::World& world) { BuildTable(world); });
    }
    ~FirstSceneTest() override {
        ConsentManager::ResetForTests();
        // Posted window work may still reach for the facade's class handle: let it finish first.
        android.UiThread().WaitIdle();
        // The order matters: the world goes first, then work still waiting in the main thread
        // queue is run, and the native class is released last, so that such work still finds its
        // handle.
        world_.reset();
        Platform::MainThreadQueue::Instance().Drain();
        Tarrow::NativeAndroid::ReleaseNativeClass();
    }

    // Gives the arguments of the recorded calls in call order, 0 for off and 1 for on, so a test
    // can check the history and not just the last state. A call without an argument, or with one
    // of another type, would throw here.
    std::vector<std::int64_t> CollectionSwitches() {
        std::vector<std::int64_t> switches;
        for (const auto& call :
             Platform::Sdk::FirebaseAnalytics::Instance().Calls("SetAnalyticsCollectionEnabled"))
            switches.push_back(std::get<std::int64_t>(call.Arguments.at(0)));
        return switches;
    }
    // The scene name alone is not enough, since the controller may not exist yet or may not have
    // dealt or resumed a game. The order of the conditions also keeps a null controller from being
    // used.
    bool AtTheTable() {
        return World().ActiveSceneName() == "Game" && GameController::Instance() &&
               GameController::Instance()->Logic();
    }

    // The Java side of the consent and the facade, answering from the test's device.
    Platform::Android::DesktopAndroid android{device_};
    // Both handles are empty until the GDPR builder has run, which is why the first test asserts
    // them before use.
    Engine::Handle<Engine::GameObject> consent;
    Engine::Handle<Engine::GameObject> splash;
};

TEST_F(FirstSceneTest, TermsAcceptedStartTheLibraryLoadTheRecordAndOpenTheTable) {
    World().LoadScene("GDPR");
    // Ten frames pass without an answer to the consent screen, to show that time alone does not
    // move the start-up on.
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_TRUE(consent && splash);
    EXPECT_TRUE(consent->ActiveSelf());
    EXPECT_FALSE(splash->ActiveSelf());
    // Analytics collection is switched off explicitly before consent. Accepting adds a second
    // call, giving 0 and then 1.
    EXPECT_EQ(CollectionSwitches(), std::vector<std::int64_t>{0});
    EXPECT_FALSE(Tarrow::TarrowInitializer::Instance()->ModulesCollected())
        << "nothing starts before consent";
    EXPECT_EQ(GameData::Instance()->State, nullptr);

    ConsentManager::AcceptTermsAndTargetedAds();
    // No frame runs between the acceptance and these checks, so the change of screen, the
    // analytics switch and the collecting of modules must happen inside the accepting call itself.
    EXPECT_FALSE(consent->ActiveSelf());
    EXPECT_TRUE(splash->ActiveSelf());
    EXPECT_EQ(CollectionSwitches(), (std::vector<std::int64_t>{0, 1}));
    EXPECT_TRUE(Tarrow::TarrowInitializer::Instance()->ModulesCollected());

    // Initialization and loading of the record do take time, so the table is awaited over a
    // limited run instead of being expected at once.
    ASSERT_TRUE(RunUntil([this] { return AtTheTable(); }, 400));
    EXPECT_TRUE(Tarrow::TarrowInitializer::Instance()->Initialized());
    ASSERT_NE(GameData::Instance()->State, nullptr);
    EXPECT_TRUE(Prefs().HasKey(GameData::Instance()->GetGameStateId())) << "the new record is saved";
    EXPECT_EQ(SceneLoader::Instance()->PrevSceneDesc()->Type, SceneType::GDPR);
    EXPECT_EQ(SceneLoader::Instance()->CurrentSceneDesc()->Type, SceneType::Game);
    EXPECT_TRUE(PlayToEnd());
    EXPECT_EQ(Record().Statistics.GamesPlayed, 1);
}

TEST_F(FirstSceneTest, GivenConsentShowsTheSplashAndGoesStraightOn) {
    // Consent is given before the scene is loaded, so the provider finds it on arrival and one
    // frame is enough to bring up the splash.
    ConsentManager::AcceptTermsOnly();
    World().LoadScene("GDPR");
    Frame();
    EXPECT_FALSE(consent->ActiveSelf());
    EXPECT_TRUE(splash->ActiveSelf());
    EXPECT_TRUE(RunUntil([this] { return AtTheTable(); }, 400));
}

TEST_F(FirstSceneTest, ALaterStartThroughTheFirstSceneResumesTheSavedGameAtTheSameCard) {
    ConsentManager::AcceptTermsOnly();
    World().LoadScene("GDPR");
    ASSERT_TRUE(RunUntil([this] { return AtTheTable(); }, 400));
    // Stops in the fourth trick with two of its four cards played, a point where both the table
    // and the hands carry state that a resume could lose.
    ASSERT_TRUE(PlayUntil([this] {
        return Game().GetTable().Tricks().size() >= 3 &&
               Game().GetTable().CurrentTrick().PlayedCards().Count() == 2;
    }));
    // These are copies, because the game they come from is destroyed by the kill.
    const auto onTable = Game().GetTable().CurrentTrick().PlayedCards();
    const auto southHand = SouthPlayer().Hand();
    Pause();
    Kill();
    // The Firebase singleton is not part of the world, so killing the app leaves it as it was. The
    // reset makes the second start meet it as a new process would.
    Platform::Sdk::FirebaseApp::Instance().Reset();
    NewProcess();
    World().LoadScene("GDPR");
    ASSERT_TRUE(RunUntil([this] { return AtTheTable(); }, 400));
    EXPECT_EQ(Game().GetTable().Tricks().size(), 3u);
    EXPECT_EQ(Game().GetTable().CurrentTrick().PlayedCards(), onTable);
    EXPECT_EQ(SouthPlayer().Hand(), southHand);
    EXPECT_TRUE(PlayToEnd());
}

TEST_F(FirstSceneTest, TheConsentScreenFitsPhoneOrTabletAndTheCountrysRule) {
    struct Case {
        bool tablet;
        const char* country;
        bool optOutBackground;
    };
    for (const Case& c : {Case{false, "US", true}, Case{true, "DE", false}}) {
        SCOPED_TRACE(c.country);
        // The phone is 1080 pixels wide at density 2.625, about 411 density-independent pixels;
        // the tablet's shorter side is 1536 at density 1, which stays 1536.
        device_->ScreenWidth = c.tablet ? 2048 : 1080;
        device_->ScreenHeight = c.tablet ? 1536 : 1920;
        device_->Density = c.tablet ? 1.0f : 2.625f;
        device_->CountryCode = c.country;
        // The starting states are those expected for the phone in the first case, so it is the
        // tablet case with DE that proves the backgrounds are really switched: portrait off,
        // landscape on and opt-out off.
        auto& portrait = World().CreateObject("Portrait");
        auto& landscape = World().CreateObject("Landscape", nullptr, false);
        auto& optOut = World().CreateObject("OptOut");
        auto& canvas = World().CreateObject("Canvas");
        auto& scaler = canvas.AddComponent<Engine::Ui::CanvasScaler>();
        auto& moved = World().CreateObject("Button", &canvas).AddComponent<Engine::Ui::RectTransform>();
        moved.SetAnchoredPosition({10, 20});
        // Both components are added and configured while their object is inactive, then activated
        // together.
        auto& screen = World().CreateObject("Arranger", nullptr, false);
        auto& arranger = screen.AddComponent<ConsentScreenArranger>();
        arranger.PortraitBackgrounds = {&portrait};
        arranger.LandscapeBackgrounds = {&landscape};
        arranger.ConsentViewCanvasScaler = &scaler;
        arranger.YPositionOffset = 50;
        arranger.ElementsToMove = {&moved};
        screen.AddComponent<ConsentBackgroundsSelector>().OptOutBackground = &optOut;
        screen.SetActive(true);
        Frame();
        EXPECT_EQ(portrait.ActiveSelf(), !c.tablet);
        EXPECT_EQ(landscape.ActiveSelf(), c.tablet);
        EXPECT_EQ(scaler.MatchWidthOrHeight(), c.tablet ? 1.0f : 0.0f);
        // The offset applies on the tablet alone: 20 + 50 gives 70, while the phone keeps 20.
        EXPECT_EQ(moved.AnchoredPosition().y, c.tablet ? 70.0f : 20.0f);
        EXPECT_EQ(optOut.ActiveSelf(), c.optOutBackground);
    }
}

TEST_F(FirstSceneTest, AMissingSceneTypeRaisesAndLeavesTheCurrentSceneAsItWas) {
    auto& loader = World().CreateObject("SceneLoader").AddComponent<SceneLoader>();
    loader.SceneDescs = {{SceneType::GDPR, "GDPR"}};
    // A try block is used because the message is checked too; it must name the scene type that was
    // asked for.
    try {
        loader.Load(SceneType::Game);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Scene type wasn't found: Game");
    }
    // The lookup has to fail before the loader notes a current scene, so a failed load leaves no
    // half-made change.
    EXPECT_FALSE(loader.CurrentSceneDesc().has_value());
}

TEST_F(FirstSceneTest, TheGateHoldsTheTableUntilTheLibraryIsUpAndTheRecordLoaded) {
    auto& table = World().CreateObject("Table");
    auto& gate = World().CreateObject("Gate", nullptr, false).AddComponent<TarrowInitializationChecker>();
    gate.LockUntilInitialized = {&table};
    gate.Owner().SetActive(true);
    // The handle is taken while the gate exists, so that it can show later that the gate has
    // removed its own object.
    Engine::Handle<Engine::GameObject> gateObject(&gate.Owner());
    MakeGameData(World());
    // No initializer exists in this frame. The gate must cope with that and still keep the table
    // switched off.
    Frame();
    EXPECT_FALSE(table.ActiveSelf());
    // The initializer is created after the gate and nobody else starts it, so its collected
    // modules one frame later are the gate's doing.
    auto& initializer = Tarrow::TarrowInitializer::CreateForFirstScene(World());
    Frame();
    EXPECT_TRUE(initializer.ModulesCollected()) << "the gate starts an initializer that waits to be started";
    ASSERT_TRUE(RunUntil([&] { return initializer.Initialized(); }, 400));
    Frame();
    EXPECT_TRUE(table.ActiveSelf());
    EXPECT_NE(GameData::Instance()->State, nullptr);
    EXPECT_FALSE(gateObject);

    // Opened again with the library up: the gate leaves at once and holds nothing.
    auto& again = World().CreateObject("Table again");
    auto& second = World().CreateObject("Gate", nullptr, false).AddComponent<TarrowInitializationChecker>();
    second.LockUntilInitialized = {&again};
    second.Owner().SetActive(true);
    // Checked without running a frame, so the second gate has to decide during its activation.
    EXPECT_TRUE(again.ActiveSelf());
}

}  // namespace
