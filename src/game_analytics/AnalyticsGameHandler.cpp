/*
 * Listens on the game event bus and turns what happens at the table into screen reports and game
 * events. Awake subscribes the component and OnDestroy takes it off again, so events reach it only
 * between the two. Starts, resumes and panel events report the visible screen; finishes read
 * South's total from the running game and choose between a win and a loss. Theme and undo events
 * pass straight on to the events helper.
 */
#include "game_analytics/AnalyticsGameHandler.h"

#include "Tarrow/Modules/Analytics/Analytics.h"
#include "game/session/GameController.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game_analytics/AnalyticsEventsHelper.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;
using Tarrow::Analytics;
using Tarrow::AnalyticsSystem::AppScreen;

namespace {

// The running game of the controller; the round and game handlers need one (the bus logs the error).
const HeartsLogic::GameLogic& RunningGame() {
    // The controller is looked up on every call, so no reference to a finished game is kept. The
    // finish handlers call this before they send anything, so a throw here leaves no half-reported
    // ending.
    const GameController* controller = GameController::Instance();
    if (!controller || !controller->Logic()) throw std::logic_error("AnalyticsGameHandler: no running game");
    return *controller->Logic();
}

// This is the total over the rounds so far, not the points of the last round, so round results
// carry the running total as their score.
int SouthTotal(const HeartsLogic::GameLogic& game) {
    return game.Score().GetScoreData(PlayerSeatType::South).Total;
}

}  // namespace

void AnalyticsGameHandler::Awake() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Subscribe(*this);
}

void AnalyticsGameHandler::OnDestroy() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
}

void AnalyticsGameHandler::OnGameStart() {
    Analytics::ShowScreen(AppScreen::Game);
    AnalyticsEventsHelper::GameStart();
}

void AnalyticsGameHandler::OnRoundStart() {
    Analytics::ShowScreen(AppScreen::Game);
    AnalyticsEventsHelper::MatchStart();
}

void AnalyticsGameHandler::OnGameResume() {
    Analytics::ShowScreen(AppScreen::Game);
}

void AnalyticsGameHandler::OnUtilityPanelAllHidden() {
    Analytics::ShowScreen(AppScreen::Game);
}

// A panel type without a case of its own is reported as Settings, so a newly added panel counts as
// Settings until it gets a case.
void AnalyticsGameHandler::OnUtilityPanelShow(UiUtilityPanelType type) {
    switch (type) {
        case UiUtilityPanelType::Statistics: Analytics::ShowScreen(AppScreen::Scoreboard); break;
        case UiUtilityPanelType::Store: Analytics::ShowScreen(AppScreen::Store); break;
        default: Analytics::ShowScreen(AppScreen::Settings); break;
    }
}

// Only the opening is reported; the next screen report comes from whichever event follows the
// closing.
void AnalyticsGameHandler::OnEndRoundPanelShow(bool visible) {
    if (visible) Analytics::ShowScreen(AppScreen::EndRound);
}

void AnalyticsGameHandler::OnEndGamePanelShow(bool visible) {
    if (visible) Analytics::ShowScreen(AppScreen::EndGame);
}

void AnalyticsGameHandler::OnRoundFinish() {
    const auto& game = RunningGame();
    const int score = SouthTotal(game);
    if (game.Score().GetPlayerWithLeastTotal() == PlayerSeatType::South)
        AnalyticsEventsHelper::MatchWin(score);
    else
        AnalyticsEventsHelper::MatchLose(score);
}

void AnalyticsGameHandler::OnGameFinish() {
    const auto& game = RunningGame();
    const int score = SouthTotal(game);
    if (game.GameWinner() == PlayerSeatType::South)
        AnalyticsEventsHelper::GameWin(score);
    else
        AnalyticsEventsHelper::GameLose(score);
}

void AnalyticsGameHandler::OnSkinBackgroundChange() {
    AnalyticsEventsHelper::BackgroundChange();
}
void AnalyticsGameHandler::OnSkinCardBackChange() {
    AnalyticsEventsHelper::CardBackChange();
}
void AnalyticsGameHandler::OnSkinCardFaceChange() {
    AnalyticsEventsHelper::CardFaceChange();
}
void AnalyticsGameHandler::OnUndoUse() {
    AnalyticsEventsHelper::UseUndo();
}

}  // namespace Hearts
