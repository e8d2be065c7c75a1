#pragma once
// Runs the real app assembly on its manual clock in a fresh data folder and plays South through its
// actor as taps would: three cards to pass, the first playable card, a tap where a panel goes on.
#include <functional>

#include "App.h"
#include "TempFolder.h"
#include "engine/World.h"
#include "game/ActorControllerRegistry.h"
#include "game/GameController.h"
#include "game/GameTasks.h"
#include "game/PlayerController.h"
#include "game/View/PanelStandIn.h"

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

    static HeartsLogic::GameLogic& Game() { return *Hearts::GameController::Instance()->Logic(); }
    static HeartsLogic::Player& South() { return Game().Players().front(); }

    static void SouthMoves(HeartsApp::App& app) {
        auto* tasks = Hearts::GameTasks::Instance();
        if (!tasks || tasks->IsFurtherTask()) return;
        if (auto* standIn = app.World().FindObjectOfType<Hearts::PanelStandIn>();
            standIn && standIn->CanContinue()) {
            standIn->Continue();
            return;
        }
        Hearts::PlayerController* me = Hearts::ActorControllerRegistry::Instance()->MyPlayer();
        HeartsLogic::GameLogic& game = Game();
        if (game.RoundFinished() || game.GameFinished()) return;
        if (game.PassStep()) {
            for (HeartsLogic::Card card : South().Hand())
                if (South().PassCards().Count() < HeartsLogic::GameLogic::PassCardsCount &&
                    !South().PassCards().HasCard(card))
                    me->ToggleCardSelected(card);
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
