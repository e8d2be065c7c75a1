// The window's keyboard and wheel as SDL reports them, through the desktop back end's event delivery into
// the app's UI and keyboard: a name typed (UTF-8) and edited in the rename popup, a key down for a frame,
// the settings screen scrolled by the wheel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "AppDriver.h"
#include "engine/Render/SdlEventDelivery.h"
#include "engine/Ui/ScrollRect.h"
#include "game/record/GameData.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiPopupChangePlayerName.h"
#include "screens/sheet/UiUtilityPlayersNames.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/sheet/UiUtilsSwitcher.h"

namespace {

using HeartsLogic::PlayerSeatType;

class AppWindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AppDriver::OpenTable(app));
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }, 200));
    }
    template <class T>
    T& Find() {
        return AppDriver::Find<T>(app);
    }
    Engine::Ui::EventSystem& Events() { return *Engine::Ui::EventSystem::Find(app.World()); }
    void Deliver(const SDL_Event& event) {
        Engine::SdlEventDelivery::Deliver(event, Events(), &app.World().GetKeyboard());
    }
    void Type(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
        Deliver(event);
    }
    void Key(SDL_Keycode key, int times = 1) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        for (int i = 0; i < times; ++i) Deliver(event);
    }
    void Wheel(Engine::Vector2 at, float notches) {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = static_cast<int>(at.x);
        motion.motion.y = static_cast<int>(at.y);
        Deliver(motion);
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = static_cast<int>(notches);
        wheel.wheel.preciseY = notches;
        Deliver(wheel);
    }

    TempFolder data;
    HeartsApp::App app{AppDriver::SetupFor(data)};
};

TEST_F(AppWindowInputTest, ANameIsTypedWithAnAccentedLetterEditedAndKept) {
    auto& names = Find<Hearts::UiUtilityPlayersNames>();
    names.Show();
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return names.HasFinishedShowing(); }, 40));
    AppDriver::Press(app, *names.SouthPlayer.Get());
    auto& popup = Find<Hearts::UiPopupChangePlayerName>();
    ASSERT_TRUE(popup.IsOpen());
    app.Step(0.6);
    const std::string before = popup.Name->GetText();
    Type("x");  // nothing has the focus yet
    EXPECT_EQ(popup.Name->GetText(), before);
    EXPECT_FALSE(Events().WantsText());

    AppDriver::Tap(app, *popup.Name->Owner().GetComponent<Engine::Ui::RectTransform>());
    EXPECT_TRUE(Events().WantsText());
    Key(SDLK_BACKSPACE, static_cast<int>(before.size()));
    EXPECT_EQ(popup.Name->GetText(), "");
    Type("Ren\xC3\xA9");  // René
    Type("ex");
    Key(SDLK_BACKSPACE);
    Key(SDLK_LEFT);
    Key(SDLK_BACKSPACE);  // the é, both of its bytes
    EXPECT_EQ(popup.Name->GetText(), "Rene");
    Key(SDLK_HOME);
    Key(SDLK_DELETE);
    Type("Z");
    Key(SDLK_END);
    Type("\xC3\xAB");  // ë
    EXPECT_EQ(popup.Name->GetText(), "Zene\xC3\xAB");
    Key(SDLK_RETURN);  // done typing
    EXPECT_FALSE(Events().WantsText());
    app.Step(0.05);
    AppDriver::Press(app, *popup.Ok.Get());
    app.Step(0.6);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(Hearts::GameData::Instance()->State->GetPlayerName(PlayerSeatType::South), "Zene\xC3\xAB");
    EXPECT_EQ(names.SouthPlayerName->GetText(), "Zene\xC3\xAB");
    app.Quit();
}

// The debug menu's D and the like read the keyboard: a printable key-down is down in its frame only, and
// neither a held key's repeats nor Escape press it.
TEST_F(AppWindowInputTest, APrintableKeyDownIsDownOnTheKeyboardInItsFrame) {
    const Engine::Keyboard& keyboard = app.World().GetKeyboard();
    app.Step(0.05);
    Key(SDLK_d);
    EXPECT_TRUE(keyboard.GetKeyDown('d'));
    EXPECT_FALSE(keyboard.GetKeyDown('e'));
    app.Step(0.05);
    EXPECT_FALSE(keyboard.GetKeyDown('d'));
    SDL_Event held{};
    held.type = SDL_KEYDOWN;
    held.key.keysym.sym = SDLK_e;
    held.key.repeat = 1;
    Deliver(held);
    EXPECT_FALSE(keyboard.GetKeyDown('e'));
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(keyboard.GetKeyDown(static_cast<char>(SDLK_ESCAPE)));
    app.Quit();
}

TEST_F(AppWindowInputTest, TheWheelScrollsTheSettingsScreen) {
    auto& menu = Find<Hearts::UiMenuPanel>();
    ASSERT_TRUE(AppDriver::Pressable(menu.SettingsButton.Get()));
    AppDriver::Press(app, *menu.SettingsButton.Get());
    auto& settings = Find<Hearts::UiUtilitySettings>();
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return settings.HasFinishedShowing(); }, 40));
    auto& scroll = *settings._scrollRect.Get();
    ASSERT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);  // the top shows
    const Engine::Vector2 middle = AppDriver::Middle(*scroll.Viewport());

    Wheel(middle, -2);  // towards the user: further down the screen
    const float down = scroll.VerticalNormalizedPosition();
    EXPECT_LT(down, 1);
    Wheel(middle, -100);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
    Wheel(middle, 100);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    app.Quit();
}

}  // namespace
