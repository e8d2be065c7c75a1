// The developers' harnesses: bot-versus-bot games counted per seat, the orientation buttons, the fake
// notch and the frame-rate label below a top notch.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "ReferencePicture.h"
#include "StartupFixture.h"
#include "debug/FpsOverlayPositioning.h"
#include "debug/HarnessScene.h"
#include "debug/NotchTester.h"
#include "debug/TestAi.h"
#include "debug/TestOrientation.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Modules/Sharing/ShareManager.h"
#include "engine/Ui/Button.h"
#include "platform/android/ShareSheet.h"
#include "engine/Gui/GuiPass.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Text/Font.h"
#include "engine/Ui/UiRenderer.h"
#include "rules/RandomSource.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"
#include "ui_toolkit/Screen/ScreenSettings.h"

namespace {

using Hearts::TestAi;
using HeartsLogic::PlayerSeatType;
using Settings = UiToolkit::ScreenSettings;

// Fails its third game, as an illegal bot choice would.
class FailingTestAi : public TestAi {
    ENGINE_TYPE_NAME("Tests.FailingTestAi")

public:
    // Counts the call before choosing, so calls one and two return real games from the base class
    // and call three throws in place of returning one.
    std::unique_ptr<HeartsLogic::GameLogic> PlayGame() const override {
        if (++games == 3) throw std::invalid_argument("a pass of the wrong size");
        return TestAi::PlayGame();
    }
    // Mutable because PlayGame is const. The count is not reset by a new start, so a routine
    // started after the failure makes call four and gets a real game again.
    mutable int games = 0;
};

// Builds the harness scene afresh for each test. The buttons are driven through the same GUI pass
// that draws them, so a test names a control by the exact text it shows at that moment, including
// any ON, OFF, True or False at its end.
class HarnessTest : public StartupFixture {
protected:
    // The screen settings are static state, so they are reset before the scene is built and again
    // in the destructor; otherwise an orientation set by one test would carry over into the next.
    // No font is given, since these tests read the text of GUI commands and draw nothing.
    HarnessTest() {
        Settings::Reset();
        built = Hearts::HarnessScene::Build(World(), nullptr);
        Frame();
    }
    ~HarnessTest() override { Settings::Reset(); }

    // One GUI pass over the scene, pressing the control labelled `label` when given; false when no
    // control shows that label.
    bool Press(const std::string& label) {
        // Reads the device size anew on each call, because a press on an orientation button swaps
        // width and height and a size kept from before would no longer fit.
        const auto screen = [this] { return Engine::Vector2{float(device_->ScreenWidth), float(device_->ScreenHeight)}; };
        // The first pass only looks: its pointer lies at (-1, -1), off the screen, so it presses
        // nothing while its commands tell where each text was laid out.
        const auto look = Engine::Gui::GuiPass::Run(World(), screen().x, screen().y, nullptr, Engine::Vector2{-1, -1});
        // Ends as the centre of the matching text's rectangle: x 10 with width 40 gives 30. If
        // several texts match, the last one wins, as the loop does not stop at the first.
        std::optional<Engine::Vector2> at;
        for (const auto& command : look.commands)
            if (command.kind == Engine::Gui::GuiCommand::Kind::Text && command.text == label)
                at = Engine::Vector2{command.rect.x + command.rect.width / 2, command.rect.y + command.rect.height / 2};
        if (!at) return false;
        const auto pass = Engine::Gui::GuiPass::Run(World(), screen().x, screen().y, nullptr, *at);
        // A label that was found can still give false here, when no control takes the press at
        // that point.
        return pass.pressTaken;
    }
    // Compares whole texts, so a label with a different count or state does not match. The pointer
    // stays off the screen, so looking changes nothing.
    bool Shows(const std::string& text) {
        const auto pass = Engine::Gui::GuiPass::Run(World(), float(device_->ScreenWidth), float(device_->ScreenHeight),
                                                    nullptr, Engine::Vector2{-1, -1});
        for (const auto& command : pass.commands)
            if (command.kind == Engine::Gui::GuiCommand::Kind::Text && command.text == text) return true;
        return false;
    }
    TestAi& Harness() { return *built.Harness.Get(); }

    Hearts::HarnessScene::Built built;
};

TEST_F(HarnessTest, AFinishedGameGivesOneSeatAWinAndTheOthersALoss) {
    auto& harness = Harness();
    EXPECT_EQ(harness.PlayedLabel(), "Played: 0 (Time: 0)");
    // PlayGame only plays and returns the game; the counts change when AddStats is given the
    // result. That is why the played count is still to come here.
    const auto game = harness.PlayGame();
    ASSERT_TRUE(game->GameFinished());
    EXPECT_TRUE(game->ShootTheMoon() && game->JackOfDiamonds());
    harness.AddStats(*game);
    int wins = 0, losses = 0;
    for (const auto& [seat, stat] : harness.Stats()) {
        wins += stat.Wins;
        losses += stat.Loses;
        // Holds for every seat, so no seat can be skipped or counted twice. With a single winner
        // the four seats then add up to one win and three losses.
        EXPECT_EQ(stat.Wins + stat.Loses, 1);
        if (seat == game->GameWinner()) {
            EXPECT_EQ(stat.Wins, 1);
        }
    }
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 3);
    EXPECT_EQ(harness.Played(), 1);
    const auto& stats = harness.Stats();
    // Asserted, not just expected, because the lines below index the four entries. The order is
    // fixed: South, West, North, East, and SeatLabel uses the same index.
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(stats[0].first, PlayerSeatType::South);
    EXPECT_EQ(stats[1].first, PlayerSeatType::West);
    EXPECT_EQ(stats[2].first, PlayerSeatType::North);
    EXPECT_EQ(stats[3].first, PlayerSeatType::East);
    const auto& south = stats[0].second;
    EXPECT_EQ(harness.SeatLabel(0),
              "South - Wins: " + std::to_string(south.Wins) + "; Loses: " + std::to_string(south.Loses));
    EXPECT_EQ(TestAi::GetDifficulty(PlayerSeatType::South), HeartsBot::BotDifficultyType::Hard);
    EXPECT_EQ(TestAi::GetDifficulty(PlayerSeatType::North), HeartsBot::BotDifficultyType::Normal);
    EXPECT_EQ(TestAi::GetDifficulty(PlayerSeatType::West), HeartsBot::BotDifficultyType::Easy);
    EXPECT_EQ(TestAi::GetDifficulty(PlayerSeatType::East), HeartsBot::BotDifficultyType::Easy);
}

TEST_F(HarnessTest, ThePanelPlaysAGameAFrameAndARuleToggleCountsFromTheNextGame) {
    auto& harness = Harness();
    auto now = std::chrono::milliseconds{0};
    // Replaces the harness's clock with a variable the test sets, so the time in the label is an
    // exact number and does not depend on how fast the games run.
    harness.Now = [&now] { return std::chrono::nanoseconds(now); };
    EXPECT_TRUE(Shows("Shoot the moon: ON"));
    EXPECT_TRUE(Shows("South - Wins: 0; Loses: 0"));
    ASSERT_TRUE(Press("Start"));
    EXPECT_EQ(harness.Played(), 1) << "the first game is played inside the press";
    Frame();
    Frame();
    EXPECT_EQ(harness.Played(), 3);
    // The label carries the rule's state, so the press has to name it as ON; afterwards the same
    // button is found only as OFF.
    ASSERT_TRUE(Press("Jack of diamonds: ON"));
    EXPECT_FALSE(harness.jackOfDiamonds);
    EXPECT_TRUE(Shows("Jack of diamonds: OFF"));
    EXPECT_FALSE(harness.PlayGame()->JackOfDiamonds()) << "every later game starts without the rule";
    EXPECT_TRUE(harness.PlayGame()->ShootTheMoon());
    // Moves the clock before Stop is pressed, so the stopwatch ends at 300 ms. The label shows the
    // average per game: 300 ms over 3 games is 100. The two games played directly above are not in
    // that count.
    now = std::chrono::milliseconds{300};
    ASSERT_TRUE(Press("Stop"));
    Frame();
    EXPECT_EQ(harness.Played(), 3);
    EXPECT_EQ(harness.PlayedLabel(), "Played: 3 (Time: 100)");
    EXPECT_TRUE(Shows("Played: 3 (Time: 100)"));
    int total = 0;
    for (const auto& [seat, stat] : harness.Stats()) total += stat.Wins + stat.Loses;
    // Each of the 3 counted games adds one result to each of 4 seats: 3 * 4 = 12.
    EXPECT_EQ(total, 12);
}

TEST_F(HarnessTest, StopEndsEveryRoutineStartWasPressedFor) {
    auto& harness = Harness();
    // Each start plays one game at once and adds a routine of its own, so two starts give 2 games,
    // and the next frame adds one from each routine, making 4.
    harness.StartTest();
    harness.StartTest();
    EXPECT_EQ(harness.Played(), 2);
    Frame();
    EXPECT_EQ(harness.Played(), 4) << "two routines, two games a frame";
    harness.StopTest();
    EXPECT_FALSE(harness.TimerRunning());
    Frame();
    Frame();
    EXPECT_EQ(harness.Played(), 4) << "both stopped";
}

TEST_F(HarnessTest, AFailingGameEndsTheRoutineStopsTheStopwatchAndIsLogged) {
    auto& harness = World().CreateObject("Failing").AddComponent<FailingTestAi>();
    auto now = std::chrono::milliseconds{0};
    harness.Now = [&now] { return std::chrono::nanoseconds(now); };
    // Empties the log, so the error looked for below can only come from this run.
    log_.Take();
    harness.StartTest();
    // Game one was played at 0 ms inside StartTest; this frame plays game two. The next frame, at
    // 100 ms, makes the third call, which throws. The stopwatch therefore holds 100 ms for 2
    // counted games, an average of 50, and the jump to 5000 must not alter it.
    now = std::chrono::milliseconds{40};
    Frame();
    now = std::chrono::milliseconds{100};
    Frame();
    EXPECT_EQ(harness.Played(), 2) << "the games before the failure count";
    EXPECT_FALSE(harness.TimerRunning());
    now = std::chrono::milliseconds{5000};
    Frame();
    EXPECT_EQ(harness.PlayedLabel(), "Played: 2 (Time: 50)") << "the time stopped with the failure";
    bool logged = false;
    // Searches for the exception's text within the message, so any wording around it is accepted,
    // but the level has to be Error.
    for (const auto& entry : log_.Take())
        logged |= entry.Level == Platform::LogLevel::Error &&
                  entry.Message.find("a pass of the wrong size") != std::string::npos;
    EXPECT_TRUE(logged);
    harness.StartTest();
    EXPECT_TRUE(harness.TimerRunning()) << "Start begins anew";
    harness.StopTest();
}

TEST_F(HarnessTest, SetTabletThenSetPhoneLeavesOnlyPortraitAndTurnsTheDevice) {
    EXPECT_TRUE(Shows("Orientation: Portrait"));
    // Goes to landscape first, so that the phone button below has something to undo: both the
    // orientation and the autorotate flags must change back.
    ASSERT_TRUE(Press("Set Tablet"));
    EXPECT_EQ(Settings::Orientation(), Platform::ScreenOrientation::LandscapeLeft);
    EXPECT_GT(device_->ScreenWidth, device_->ScreenHeight) << "the device turned";
    EXPECT_TRUE(UiToolkit::AdjusterDataProvider::IsLandscape()) << "and the layouts see a landscape screen";
    EXPECT_TRUE(Shows("Auto Landscape Left True"));
    EXPECT_TRUE(Shows("Auto Portrait False"));
    ASSERT_TRUE(Press("Set Phone"));
    EXPECT_TRUE(Settings::AutorotateToPortrait());
    EXPECT_FALSE(Settings::AutorotateToPortraitUpsideDown());
    EXPECT_FALSE(Settings::AutorotateToLandscapeLeft());
    EXPECT_FALSE(Settings::AutorotateToLandscapeRight());
    EXPECT_EQ(Settings::Orientation(), Platform::ScreenOrientation::Portrait);
    EXPECT_LT(device_->ScreenWidth, device_->ScreenHeight);

    EXPECT_FALSE(Press("Set Portrait")) << "the current orientation's button takes no press";
    ASSERT_TRUE(Press("Set LandscapeRight"));
    EXPECT_EQ(Settings::Orientation(), Platform::ScreenOrientation::LandscapeRight);
    // The flag's value is part of the label, so finding it as False also shows that the press
    // starts from the off state.
    ASSERT_TRUE(Press("Auto Portrait Up False"));
    EXPECT_TRUE(Settings::AutorotateToPortraitUpsideDown());
}

TEST_F(HarnessTest, TheFakeNotchInsetsTheContentOnEverySide) {
    auto& canvas = *built.Notch->GetComponent<Engine::Ui::Canvas>();
    // The canvas gets the device's size before Apply, because the corners checked below are
    // measured on that canvas. The expected insets are 100 at the left, right and top and 50 at
    // the bottom.
    canvas.SetScreenSize({float(device_->ScreenWidth), float(device_->ScreenHeight)});
    built.Notch->Apply();
    const auto corners = built.NotchContent->CanvasCorners();  // bottom-left, top-left, top-right, bottom-right
    EXPECT_NEAR(corners[0].x, 100, 0.01f);
    EXPECT_NEAR(corners[0].y, 50, 0.01f);
    EXPECT_NEAR(corners[2].y, device_->ScreenHeight - 100, 0.01f);
    EXPECT_NEAR(corners[2].x, device_->ScreenWidth - 100, 0.01f) << "the right edge comes in as the left does";

    // A key press recomputes it for a turned screen.
    std::swap(device_->ScreenWidth, device_->ScreenHeight);
    canvas.SetScreenSize({float(device_->ScreenWidth), float(device_->ScreenHeight)});
    Frame();
    // Kept as the reading after a frame without a key: the canvas already has the turned size, but
    // the content must not have the insets for it yet.
    const float before = built.NotchContent->CanvasCorners()[2].x;
    EXPECT_NE(before, device_->ScreenWidth - 100.0f) << "nothing held, nothing recomputed";
    // Posted with no delay so that the key goes down inside the next frame, where the component
    // looks for it, and not ahead of that frame.
    World().PostAfter(std::chrono::nanoseconds{0}, [this] { World().GetKeyboard().Press('n'); });
    Frame();
    EXPECT_NEAR(built.NotchContent->CanvasCorners()[2].x, device_->ScreenWidth - 100, 0.01f);
    EXPECT_NEAR(built.NotchContent->CanvasCorners()[2].y, device_->ScreenHeight - 100, 0.01f);
}

TEST_F(HarnessTest, TheFrameRateLabelMovesBelowATopNotchOnly) {
    // The default phone has a 96 px notch at the top.
    EXPECT_NEAR(built.FpsRect->AnchoredPosition().y, -(96 + 1), 0.01f);
    EXPECT_NEAR(built.FpsRect->AnchoredPosition().x, -24, 0.01f);

    // A safe area as large as the screen means no notch. The scene's own label was already moved
    // when the fixture ran its frame, so a fresh label and a fresh component are needed to see the
    // other case.
    device_->SafeArea = {0, 0, float(device_->ScreenWidth), float(device_->ScreenHeight)};
    auto& rect = World().CreateObject("Label").AddComponent<Engine::Ui::RectTransform>();
    rect.SetAnchoredPosition({-24, -10});
    World().CreateObject("Positioning").AddComponent<Hearts::FpsOverlayPositioning>().rectToAdjust = &rect;
    Frame();
    EXPECT_NEAR(rect.AnchoredPosition().y, -10, 0.01f) << "without a top notch it stays";
}

TEST_F(HarnessTest, TheShareButtonSharesWithTheConfiguredTextsAndNoPicture) {
    using Tarrow::Modules::Sharing::ShareManager;
    auto sheet = std::make_shared<Platform::Android::ShareSheet>();
    Tarrow::ServiceLocator<Platform::Android::ShareSheet>::SetInstance(sheet);
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
    // Only the link is configured. The sentence before it in the shared text is not part of this
    // JSON.
    remote.Initialize(R"({"SharingConfig":{"AppLink":"https://play.example/hearts"}})");
    ShareManager::Instance().Initialize(&remote);
    device_->InstalledPackages = {"com.whatsapp"};
    ASSERT_TRUE(built.ShareButton);
    built.ShareButton->OnClick().Invoke();
    const auto requests = sheet->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Target, "com.whatsapp");
    EXPECT_EQ(requests[0].Text, "Please check this app: \n\nhttps://play.example/hearts");
    EXPECT_TRUE(requests[0].File.empty()) << "no picture";
    // The share manager outlives the test while the remote config is a local, so it is reset
    // before that local goes away. The queue is then drained while the sheet is still registered,
    // and the sheet is taken out last.
    ShareManager::Instance().ResetForTests();
    Platform::MainThreadQueue::Instance().Drain();
    Tarrow::ServiceLocator<Platform::Android::ShareSheet>::SetInstance(nullptr);
}

// Runs without the fixture, so it registers the device and binds the main thread itself. The seed
// fixes the games and with them the numbers in the panels, which the comparison with a stored
// picture depends on.
TEST(HarnessPictureTest, TheHarnessPanelsAfterFiveSeededGames) {
    HeartsLogic::RandomSource::Shared().Seed(111);
    Settings::Reset();
    auto device = std::make_shared<Platform::DeviceProfile>();
    Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(device);
    Platform::MainThreadQueue::Instance().BindMainThread();
    LogCapture log;
    const auto font = Engine::Font::DejaVuSans();
    auto clock = std::make_unique<Engine::ManualClock>();
    // Taken before the clock is moved into the world. The move hands over ownership but leaves the
    // object where it is, so the reference stays valid as long as the world lives.
    auto& manual = *clock;
    Engine::World world(std::move(clock));
    // The font is passed as a raw pointer and stays owned here. It is declared before the world,
    // so it is destroyed after it.
    const auto built = Hearts::HarnessScene::Build(world, font.get());
    auto& harness = *built.Harness.Get();
    harness.Now = [&manual] { return manual.Now(); };
    harness.StartTest();
    const auto step = [&] {
        manual.AdvanceSeconds(0.1);
        world.Step();
    };
    // StartTest plays the first game and these four steps play one each, five in all. They move
    // the clock by 4 * 0.1 = 0.4 s, so the time shown is the same on any machine.
    for (int frame = 1; frame < 5; ++frame) step();
    harness.StopTest();
    step();
    EXPECT_EQ(harness.Played(), 5);
    Engine::OffscreenRenderer screen(device->ScreenWidth, device->ScreenHeight);
    // Every texture request gets a null pointer, so the picture does not depend on image files.
    Engine::Ui::UiRenderer ui([](const std::string&) { return std::shared_ptr<Engine::Texture>(); });
    screen.BeginFrame({0.05f, 0.06f, 0.08f, 1});
    // The canvas elements are drawn first and the GUI panels over them; the order decides what
    // covers what in the picture.
    ui.Draw(world, screen);
    ui.DrawGui(world, screen, font.get());
    screen.EndFrame();
    ReferencePicture::Expect(screen, "debug/harness");
    Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
}

}  // namespace
