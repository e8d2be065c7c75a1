#pragma once
// Runs the real app assembly on its manual clock in a fresh data folder and plays South through its
// actor as taps would: three cards to pass, the first playable card, and the panels' pass, Continue
// and Play again buttons pressed through the UI event system. Android's notification question, when it
// comes, is declined on its button, as a player who wants no notifications would.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "App.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Bans/StartupFooterLoadBanHandler.h"
#include "NotificationPermissionDialog.h"
#include "TempFolder.h"
#include "engine/Gui/GuiInput.h"
#include "engine/World.h"
#include "game/session/ActorControllerRegistry.h"
#include "game/session/GameController.h"
#include "game/session/GameTasks.h"
#include "game/session/PlayerController.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/RectTransform.h"
#include "screens/panels/UiEndGamePanel.h"
#include "screens/panels/UiEndRoundPanel.h"
#include "screens/panels/UiPassPanel.h"
#include "screens/tutorial/UiTutorialButton.h"
#include "screens/sheet/UiUtilsSwitcher.h"

class AppDriver {
public:
    static HeartsApp::App::Setup SetupFor(const TempFolder& data, const char* device = "") {
        HeartsApp::App::Setup setup;
        setup.DataDir = data.Path();
        setup.Device = device;
        setup.SourceAssets = HEARTS_ASSETS_DIR;
        setup.BuildAssets = HEARTS_BUILD_ASSETS_DIR;
        setup.BackEnd = Engine::RenderBackEnd::Offscreen;
        return setup;
    }

    // A debug device in every build type: the tester companion app is installed.
    static HeartsApp::App::Setup DebugDeviceSetupFor(const TempFolder& data, const char* device = "") {
        HeartsApp::App::Setup setup = SetupFor(data, device);
        setup.InstalledPackages.push_back("com.tarrow.android.testapp");
        return setup;
    }

    static bool RunUntil(HeartsApp::App& app, const std::function<bool()>& done, int maxFrames = 400,
                         double frame = 0.1) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            app.Step(frame);
        }
        return done();
    }

    // Through consent (when asked) to a dealt table.
    static bool OpenTable(HeartsApp::App& app) {
        app.Start();
        app.Step(0.1);
        if (app.ConsentShowing() && !app.PressConsentAccept()) return false;
        return RunUntil(app, [&] { return app.AtTable(); });
    }

    // The logging switch looks for the debug gate every 5 s from the start: a session ends once that look
    // has been made, as a played one would.
    static void PastStartUpChecks(HeartsApp::App& app) { app.Step(5.0); }

    // The ad module set up and its footer's first ad loaded, which lifts the ban the set-up holds.
    static bool AdsStarted(HeartsApp::App& app, int maxFrames = 100) {
        using namespace Tarrow::Modules::Advertisement;
        return RunUntil(app, [] {
            const Ads* ads = Ads::Instance();
            if (!ads || ads->Status() != Tarrow::ModuleStatus::Ready || !Ads::Footer()) return false;
            const auto& bans = Common::AdVisibilityBanManager::BanMap();
            const auto banner = bans.find(Tarrow::QVAdType::Banner);
            return banner == bans.end() ||
                   std::none_of(banner->second.begin(), banner->second.end(), [](const auto* ban) {
                       return ban->BanReason() == Common::StartupFooterLoadBanHandler::BanReason;
                   });
        }, maxFrames);
    }

    // The first of its kind in the app's world, inactive ones included; the test fails without one.
    template <class T>
    static T& Find(HeartsApp::App& app) {
        T* found = app.World().FindObjectOfType<T>(true);
        if (!found) throw std::runtime_error(std::string("none in the world: ") + typeid(T).name());
        return *found;
    }

    static HeartsLogic::GameLogic& Game() { return *Hearts::GameController::Instance()->Logic(); }
    static HeartsLogic::Player& South() { return Game().Players().front(); }

    // Shown, live and fully popped in.
    static bool Pressable(const Engine::Ui::Button* button) {
        if (!button || !button->Owner().ActiveInHierarchy() || !button->IsInteractable()) return false;
        const auto* rect = button->Owner().GetComponent<Engine::Ui::RectTransform>();
        return rect && rect->LocalScale().x >= 0.999f;
    }

    // The middle of a rectangle in pointer pixels (top-left origin).
    static Engine::Vector2 Middle(const Engine::Ui::RectTransform& rect) {
        const auto corners = rect.CanvasCorners();
        const auto& canvas = rect.GetCanvas()->RootCanvas();
        const auto screen = canvas.CanvasToScreen({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        return {screen.x, canvas.ScreenSize().y - screen.y};
    }

    // A press and release at the middle of the button, through the app's UI event system.
    static void Press(HeartsApp::App& app, const Engine::Ui::Button& button) {
        Tap(app, *button.Owner().GetComponent<Engine::Ui::RectTransform>());
    }
    static void Tap(HeartsApp::App& app, const Engine::Ui::RectTransform& rect) {
        const Engine::Vector2 pixel = Middle(rect);
        auto& events = *Engine::Ui::EventSystem::Find(app.World());
        events.PointerPressed(pixel);
        app.Step(0.05);
        events.PointerReleased(pixel);
    }

    // The panel's button when it can be pressed now.
    template <class Panel>
    static const Engine::Ui::Button* LiveButton(HeartsApp::App& app, Engine::Handle<Engine::Ui::Button> Panel::*field) {
        auto* panel = app.World().FindObjectOfType<Panel>();
        const Engine::Ui::Button* button = panel ? (panel->*field).Get() : nullptr;
        return Pressable(button) ? button : nullptr;
    }

    static void SouthMoves(HeartsApp::App& app) {
        // Android's question is modal: nothing else takes a press until it is answered.
        if (auto* dialog = app.World().FindObjectOfType<HeartsApp::NotificationPermissionDialog>(); dialog && dialog->Showing()) {
            auto* input = Engine::Gui::GuiInput::Find(app.World());
            if (const auto& deny = dialog->DenyButton(); deny && input && input->Pending() == 0)
                input->Press({deny->x + deny->width / 2, deny->y + deny->height / 2});
            return;
        }
        // A tutorial spotlight waits for its copy of the button: tapped as a person would.
        for (auto* spotlight : app.World().FindObjectsOfType<Hearts::UiTutorialButton>())
            if (spotlight->IsVisible() && spotlight->CurrentCopy()) {
                if (auto* copy = spotlight->CurrentCopy()->GetComponent<Engine::Ui::Button>()) Press(app, *copy);
                return;
            }
        // A screen the spotlight opened holds the game: closed by its back arrow, as a person would.
        if (auto* sheet = app.World().FindObjectOfType<Hearts::UiUtilsSwitcher>(); sheet && sheet->IsOpen()) {
            if (Pressable(sheet->BackButton.Get())) Press(app, *sheet->BackButton.Get());
            return;
        }
        HeartsLogic::GameLogic& game = Game();
        if (game.GameFinished()) {
            if (auto* button = LiveButton(app, &Hearts::UiEndRoundPanel::Continue)) Press(app, *button);
            if (auto* button = LiveButton(app, &Hearts::UiEndGamePanel::PlayAgain)) Press(app, *button);
            return;
        }
        if (game.RoundFinished()) {
            if (auto* button = LiveButton(app, &Hearts::UiEndRoundPanel::Continue)) Press(app, *button);
            return;
        }
        auto* tasks = Hearts::GameTasks::Instance();
        if (!tasks || tasks->IsFurtherTask()) return;
        Hearts::PlayerController* me = Hearts::ActorControllerRegistry::Instance()->MyPlayer();
        if (game.PassStep()) {
            for (HeartsLogic::Card card : South().Hand())
                if (South().PassCards().Count() < HeartsLogic::GameLogic::PassCardsCount &&
                    !South().PassCards().HasCard(card))
                    me->ToggleCardSelected(card);
            if (auto* button = LiveButton(app, &Hearts::UiPassPanel::PassButton)) Press(app, *button);
            return;
        }
        if (game.CurrentPlayerSeat() != HeartsLogic::PlayerSeatType::South || game.IsPlayedTurn(South())) return;
        me->ToggleCardSelected(game.GetPlayableCards(South())[0]);
        if (!game.IsPlayedTurn(South()) && South().PlayCard()) me->PlayCard();
    }

    static bool PlayUntil(HeartsApp::App& app, const std::function<bool()>& done, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            SouthMoves(app);
            app.Step(0.05);
        }
        return done();
    }
};
