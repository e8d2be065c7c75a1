#pragma once
// The app's native alerts as a player meets them: the one that shows over the game, its buttons pressed
// where the dialog draws them, and Escape as the window reports it. Each answer has come back through
// the Java callback thread and the main-thread queue when a press returns.
#include <cctype>
#include <optional>
#include <string>

#include "AppDriver.h"
#include "NativeAlertView.h"
#include "engine/Gui/GuiPass.h"
#include "platform/android/DesktopAndroid.h"

class AlertDriver {
public:
    using Alert = Platform::Android::DesktopNativeAlert::Alert;

    static std::optional<Alert> Shown(HeartsApp::App& app) {
        auto* view = HeartsApp::NativeAlertView::Find(app.World());
        if (!view || !view->Showing()) return std::nullopt;
        for (auto& alert : app.Android().Alerts().Pending())
            if (alert.Id == *view->ShownId()) return alert;
        return std::nullopt;
    }
    static bool Shows(HeartsApp::App& app, int frames = 20) {
        return AppDriver::RunUntil(app, [&] { return Shown(app).has_value(); }, frames, 0.05);
    }
    static bool NoneShows(HeartsApp::App& app) { return !Shown(app) && app.Android().Alerts().Pending().empty(); }

    // Where the shown dialog draws the button with this text (buttons show their text in capitals).
    static std::optional<Engine::Vector2> ButtonCentre(HeartsApp::App& app, std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A pass of its own, pressed off the screen: what the app's next pass will draw.
        const auto pass = Engine::Gui::GuiPass::Run(app.World(), static_cast<float>(app.Renderer().Width()),
                                                    static_cast<float>(app.Renderer().Height()), app.GuiFont(),
                                                    Engine::Vector2{-1, -1});
        for (const auto& command : pass.commands)
            if (command.kind == Engine::Gui::GuiCommand::Kind::Text && command.clip && command.text == text)
                return Engine::Vector2{command.clip->x + command.clip->width / 2,
                                       command.clip->y + command.clip->height / 2};
        return std::nullopt;
    }
    static bool Press(HeartsApp::App& app, const std::string& text) {
        const auto centre = ButtonCentre(app, text);
        if (!centre) return false;
        auto& events = *Engine::Ui::EventSystem::Find(app.World());
        events.PointerPressed(*centre);
        app.Step(0.05);
        events.PointerReleased(*centre);
        Settle(app);
        return true;
    }
    static void Escape(HeartsApp::App& app) {
        app.World().PostAfter(std::chrono::nanoseconds{0}, [&app] { app.BackKeyFromWindow(); });
        Settle(app);
    }

private:
    // The frame that answers, the callback thread, then the drain that runs the caller's action.
    static void Settle(HeartsApp::App& app) {
        app.Step(0.05);
        app.Android().CallbackThread().WaitIdle();
        app.Step(0.05);
    }
};
