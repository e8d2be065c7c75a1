/*
 * Tests the back key's handler stack and the sound components in a running world. The first
 * fixture builds a scene-surviving EscButton and an input system, and its tests push and pop
 * counting panels. The second puts an AudioManager on a silent back end and compares the recorded
 * file paths, in play order, with the expected ones. Destroyed objects and scene loads are given a
 * frame to take effect before the results are checked.
 */
#include <set>

#include "SwitchingFixture.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/SilentAudio.h"
#include "engine/Input/InputSystem.h"
#include "engine/Input/PointerEventData.h"
#include "engine/Ui/Button.h"
#include "ui_toolkit/Audio/AudioManager.h"
#include "ui_toolkit/Audio/ButtonSound.h"
#include "ui_toolkit/Audio/GameSoundHandler.h"
#include "ui_toolkit/Audio/ToggleSound.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace SwitchingTests {
namespace {

using UiToolkit::AudioManager;
using UiToolkit::AudioTag;
using UiToolkit::EscButton;

// Counts its presses, so a test can tell which handler on the stack was reached and how often.
struct Panel : UiToolkit::IEscButtonHandler {
    void OnEscButtonPressed() override { ++presses; }
    int presses = 0;
};

class EscButtonTest : public SwitchingFixture {
protected:
    EscButtonTest() {
        // Two empty scenes are enough: the tests start in "Game" and load "Menu" only to see what
        // a scene change does to the stack.
        world.AddScene("Game", [](Engine::World&) {});
        world.AddScene("Menu", [](Engine::World&) {});
        world.Start("Game", Engine::StartupHooks{});
        // Built inactive so the keep-across-scenes flag is set before the component wakes.
        auto& object = world.CreateObject("EscButton", nullptr, false);
        esc = &object.AddComponent<EscButton>();
        esc->DontDestroyOnSceneLoad = true;
        object.SetActive(true);
        input = &world.CreateObject("Input").AddComponent<Engine::InputSystem>();
        // Kept across scenes like the EscButton, so the pointer in the fixture stays good after a
        // load.
        world.DontDestroyOnLoad(input->Owner());
    }
    EscButton* esc = nullptr;
    Engine::InputSystem* input = nullptr;
    Panel quit, settings, names;
};

TEST_F(EscButtonTest, BackPressGoesToTheLatestHandlerWhichStaysOnTheStack) {
    esc->PushHandler(quit);
    esc->PushHandler(settings);
    // The back end reports the key at the frame's event step.
    bool press = true;
    // The flag lets the hook report the key once: the first frame sends it, and later frames send
    // nothing.
    world.SetHook(Engine::FrameHook::Events, [&] {
        if (press) input->BackKeyPressed();
        press = false;
    });
    Frames(1);
    EXPECT_EQ(settings.presses, 1);
    EXPECT_EQ(quit.presses, 0);
    // A press does not pop the handler; closing is left to the panel itself.
    EXPECT_EQ(esc->HandlerCount(), 2u);
    Frames(1);  // the key counts only in the frame it was reported
    EXPECT_EQ(settings.presses, 1);
}

TEST_F(EscButtonTest, EmptyStackAndSceneUnloadMakePressesDoNothing) {
    esc->OnPressEscButton();
    // Popping a handler that was never pushed is allowed and leaves the count at 0.
    esc->PopHandler(quit);
    EXPECT_EQ(esc->HandlerCount(), 0u);
    esc->PushHandler(quit);
    world.LoadScene("Menu");
    Frames(1);
    // An ASSERT, because the lines below use esc, which must still be the living instance after
    // the load.
    ASSERT_EQ(EscButton::Instance(), esc);
    EXPECT_EQ(esc->HandlerCount(), 0u);
    esc->OnPressEscButton();
    EXPECT_EQ(quit.presses, 0);
    // The emptied stack still works: a handler pushed after the load gets the next press.
    esc->PushHandler(names);
    esc->OnPressEscButton();
    EXPECT_EQ(names.presses, 1);
}

// A panel that closes under another one takes only its own handler; the back key then still reaches the
// panel on top, never the closed one.
TEST_F(EscButtonTest, PopRemovesTheCallersOwnHandlerWhereverItStands) {
    esc->PushHandler(quit);
    esc->PushHandler(settings);
    esc->PushHandler(names);
    esc->PopHandler(settings);
    EXPECT_EQ(esc->TopHandler(), &names);
    esc->OnPressEscButton();
    EXPECT_EQ(names.presses, 1);
    esc->PopHandler(names);
    esc->OnPressEscButton();
    EXPECT_EQ(quit.presses, 1);
    EXPECT_EQ(settings.presses, 0);
    esc->PopHandler(names);  // no longer there: nothing changes
    EXPECT_EQ(esc->HandlerCount(), 1u);
}

TEST_F(EscButtonTest, AHandlerPushedTwiceLeavesOneEntryPerPop) {
    esc->PushHandler(quit);
    esc->PushHandler(settings);
    esc->PushHandler(quit);
    // The stack is quit, settings, quit. This pop takes the upper quit, leaving settings on top;
    // popping settings then uncovers the first quit.
    esc->PopHandler(quit);
    EXPECT_EQ(esc->TopHandler(), &settings);
    esc->PopHandler(settings);
    EXPECT_EQ(esc->TopHandler(), &quit);
}

TEST_F(EscButtonTest, ASecondInstanceRemovesItselfAndLeavesTheStackAlone) {
    esc->PushHandler(quit);
    // Wakes while another instance is already registered; the frame below lets its removal go
    // through.
    auto& second = world.CreateObject("EscButton2").AddComponent<EscButton>();
    Frames(1);
    EXPECT_EQ(EscButton::Instance(), esc);
    // Compares addresses only, since the second component may no longer exist here.
    EXPECT_NE(&second, esc);
    EXPECT_EQ(esc->HandlerCount(), 1u);
}

class AudioManagerTest : public SwitchingFixture {
protected:
    AudioManagerTest() {
        auto backend = std::make_unique<Engine::SilentAudio>();
        silent = backend.get();
        audio = std::make_unique<Engine::AudioSystem>(std::move(backend));
        // The order matters: tests pick clips by index, and PathOf repeats the same four names in
        // the same order.
        for (const char* name : {"ButtonClick", "CardMove", "RoundEnd", "GameWin"})
            clips.push_back(audio->Clip(std::string(HEARTS_SOUND_DIR) + "/" + name + ".wav"));
        for (int clip : clips) EXPECT_GE(clip, 0);
    }

    // Builds the manager on an inactive object so that source, sounds and seed are in place before
    // it wakes. The fixed seed makes the choice among several clips the same in each run.
    AudioManager& Make(std::vector<AudioManager::SoundRef> sounds) {
        auto& object = world.CreateObject("Audio", nullptr, false);
        auto& source = object.AddComponent<Engine::AudioSource>();
        source.SetSystem(audio.get());
        auto& manager = object.AddComponent<AudioManager>();
        manager.Source = source;
        manager.Sounds = std::move(sounds);
        manager.SeedRandom(7);
        object.SetActive(true);
        return manager;
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> paths;
        for (const auto& play : silent->Played()) paths.push_back(play.Path);
        return paths;
    }
    // Index 1, for example, gives the sound folder followed by "/CardMove.wav", the path recorded
    // when clips[1] plays.
    std::string PathOf(int index) const {
        return std::string(HEARTS_SOUND_DIR) + "/" +
               std::vector<std::string>{"ButtonClick", "CardMove", "RoundEnd", "GameWin"}[index] + ".wav";
    }

    Engine::SilentAudio* silent = nullptr;
    std::unique_ptr<Engine::AudioSystem> audio;
    std::vector<int> clips;
};

TEST_F(AudioManagerTest, PlaysByTagOnlyWhileSoundIsOnAndEffectsOverlap) {
    auto& manager = Make({{AudioTag::CardMove, {clips[1]}}, {AudioTag::RoundEnd, {clips[2]}}});
    sound->on = false;
    manager.Play(AudioTag::CardMove);
    // A play refused while sound is off is dropped, not kept for later: the list below starts with
    // the first play after switching on.
    EXPECT_TRUE(silent->Played().empty());
    sound->on = true;  // takes effect at the next play
    manager.Play(AudioTag::CardMove);
    manager.Play(AudioTag::RoundEnd);
    manager.Play(AudioTag::CardMove);
    EXPECT_EQ(Played(), (std::vector{PathOf(1), PathOf(2), PathOf(1)}));
    manager.Play(AudioTag::GameWin);  // no entry
    EXPECT_EQ(silent->Played().size(), 3u);
}

TEST_F(AudioManagerTest, MissingSettingEmptyEntryAndLaterDuplicateTag) {
    // RoundEnd has an entry without clips and stays silent. CardMove appears twice and the later
    // entry wins, so clips[3] is heard and clips[1] is not.
    auto& manager =
        Make({{AudioTag::CardMove, {clips[1]}}, {AudioTag::RoundEnd, {}}, {AudioTag::CardMove, {clips[3]}}});
    manager.Play(AudioTag::RoundEnd);
    manager.Play(AudioTag::CardMove);
    EXPECT_EQ(Played(), std::vector{PathOf(3)});
    // With no sound setting registered the manager plays nothing, so the count stays at 1.
    ServiceLocator<UiToolkit::ISoundSetting>::SetInstance(nullptr);
    manager.Play(AudioTag::CardMove);
    EXPECT_EQ(silent->Played().size(), 1u);
}

TEST_F(AudioManagerTest, SeveralClipsAreAllUsedAndOneClipAlways) {
    auto& manager =
        Make({{AudioTag::CardMove, {clips[0], clips[1], clips[2]}}, {AudioTag::GameWin, {clips[3]}}});
    // With an even choice among three clips, the chance that 60 plays miss one of them is below
    // one in a billion.
    for (int i = 0; i < 60; ++i) manager.Play(AudioTag::CardMove);
    const auto paths = Played();
    // Sets compare which clips were heard, not their order or how often each one played.
    EXPECT_EQ(std::set(paths.begin(), paths.end()), (std::set{PathOf(0), PathOf(1), PathOf(2)}));
    silent->ClearPlayed();
    for (int i = 0; i < 10; ++i) manager.Play(AudioTag::GameWin);
    EXPECT_EQ(Played(), std::vector<std::string>(10, PathOf(3)));
}

TEST_F(AudioManagerTest, ButtonAndToggleSoundsPlayTheClick) {
    Make({{AudioTag::ButtonClick, {clips[0]}}});
    auto& buttonObject = world.CreateObject("Button");
    auto& button = buttonObject.AddComponent<Engine::Ui::Button>();
    auto& buttonSound = buttonObject.AddComponent<UiToolkit::ButtonSound>();
    // No frame runs before the click, so ButtonSound must already be listening once it has been
    // added.
    button.OnClick().Invoke();
    auto& toggle = world.CreateObject("Toggle").AddComponent<UiToolkit::ToggleSound>();
    // The toggle sounds on pointer down, while the button sounds on its click event.
    toggle.OnPointerDown(Engine::PointerEventData{});
    EXPECT_EQ(Played(), (std::vector{PathOf(0), PathOf(0)}));
    // Only the sound component goes and the button lives on, so a listener left behind would show
    // in the count.
    world.Destroy(buttonSound);
    Frames(1);
    EXPECT_EQ(button.OnClick().ListenerCount(), 0u);
}

TEST_F(AudioManagerTest, GameSoundHandlerSitsOnTheBusWhileItLives) {
    auto& object = world.CreateObject("Sounds");
    auto& handler = object.AddComponent<UiToolkit::GameSoundHandler>();
    // Comparing the whole list also proves that the handler joined once and not twice.
    EXPECT_EQ(bus->subscribers, std::vector<Engine::Component*>{&handler});
    world.Destroy(object);
    Frames(1);
    EXPECT_TRUE(bus->subscribers.empty());
    ServiceLocator<UiToolkit::IGameEventBus>::SetInstance(nullptr);
    auto& outside = world.CreateObject("Outside");
    outside.AddComponent<UiToolkit::GameSoundHandler>();  // no bus: nothing to join, no crash
    world.Destroy(outside);
    // Carries out the destruction, so leaving without a bus is exercised as well as joining
    // without one.
    Frames(1);
}

}  // namespace
}  // namespace SwitchingTests
