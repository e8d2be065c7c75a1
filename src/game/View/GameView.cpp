/*
 * Turns game events into table animations, panel changes and badge updates. Awake subscribes the
 * view to the dispatcher; from then on the handlers mostly add tasks to GameTasks, in the order
 * they are to run, rather than animate at once. The animation objects are shared between events,
 * so for a play, a pass or a collected trick the parameters are set by an action queued just
 * before the animation. Panels and the full badge refresh are called directly, outside the queue.
 */
#include "game/View/GameView.h"

#include "game/Animation/CardAnimCollectCards.h"
#include "game/Animation/CardAnimEndRound.h"
#include "game/Animation/CardAnimFirstDealing.h"
#include "game/Animation/CardAnimLoadGame.h"
#include "game/Animation/CardAnimPass.h"
#include "game/Animation/CardAnimPlayCard.h"
#include "game/Animation/CardAnimRejectTrick.h"
#include "game/Animation/CardAnimShuffle.h"
#include "game/Animation/CardAnimStartTurn.h"
#include "game/Animation/CardAnimUpdateSelectedCards.h"
#include "game/Animation/UiTableAnimBreakHeart.h"
#include "game/Animation/UiTableAnimShootTheMoon.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/GameController.h"
#include "game/record/GameData.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/session/GameTasks.h"
#include "rules/RoundScore.h"
#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"
#include "ui_toolkit/Widgets/UiActivityIndicator.h"

namespace Hearts {

void GameView::Awake() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Subscribe(*this);
}

void GameView::Start() {
    UpdateBadges();
}

std::vector<IPlayerBadge*> GameView::Badges() const {
    return IPlayerBadge::OfLayout(PortraitBadges, LandscapetBadges);
}

void GameView::UpdateBadges() {
    for (IPlayerBadge* plate : Badges()) plate->UpdateScoreAndBadges();
}

void GameView::OnDestroy() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
}

// An unassigned animation or a missing task queue makes this a no-op, so handlers queue without
// checking first.
void GameView::Queue(GameAnim* anim, bool lockUndo) {
    auto* tasks = GameTasks::Instance();
    if (!anim || !tasks) return;
    tasks->Add(*anim, lockUndo ? GameTaskTag::LockUndo : GameTaskTag::None);
}

void GameView::QueueAction(std::function<void()> action) {
    if (auto* tasks = GameTasks::Instance()) tasks->AddAction(std::move(action));
}

// Called before a play or a pass is queued. The dynamic_cast picks out the selection updates
// alone; other tasks stay in the queue.
void GameView::DropWaitingSelections() {
    if (auto* tasks = GameTasks::Instance())
        tasks->RemoveFurther([](const IGameTask& task) {
            return dynamic_cast<const CardAnimUpdateSelectedCards*>(&task) != nullptr;
        });
}

IPassPanel* GameView::PassPanelOf() const {
    return dynamic_cast<IPassPanel*>(PassPanel.Get());
}

IEndRoundPanel* GameView::EndRoundPanelOf() const {
    return dynamic_cast<IEndRoundPanel*>(EndRoundPanel.Get());
}

// Brackets the animation with two actions, so the indicator shows when the queue reaches them, not
// when the event arrives.
void GameView::QueueEndRound() {
    QueueAction([this] {
        if (ActivityIndicator) ActivityIndicator->Show({1, 1, 1, 1});
    });
    Queue(EndRound);
    QueueAction([this] {
        if (ActivityIndicator) ActivityIndicator->Hide();
    });
}

// Rebuilds the table from the state of the logic: LoadGame comes first, then the step the game was
// left in. A finished round or game gets the end screen, a pass step Shuffle and the pass panel,
// any other the start of a turn. Without a controller or its logic only LoadGame is queued.
void GameView::OnGameResume() {
    Queue(LoadGame);
    const auto* controller = GameController::Instance();
    if (!controller || !controller->Logic()) return;
    const auto& game = *controller->Logic();
    if (game.GameFinished() || game.RoundFinished()) {
        QueueEndRound();
        if (auto* panel = EndRoundPanelOf()) panel->Show();
        UpdateBadges();
        return;
    }
    if (game.PassStep()) {
        Queue(Shuffle);
        if (auto* panel = PassPanelOf()) panel->Show();
    } else {
        Queue(StartPlayerTurn);
    }
    Queue(UpdateSelectedCards);
    UpdateBadges();
}

void GameView::OnRoundStart() {
    // Done at once rather than queued, so the cards stop being selectable before the tasks below
    // run.
    if (auto* registry = CardViewRegistry::Instance())
        for (CardView* view : registry->GetAll()) view->SetSelectable(false);
    if (auto* panel = PassPanelOf()) panel->Hide();
    QueueAction([this] {
        if (ActivityIndicator) ActivityIndicator->Hide();
    });
    Queue(Shuffle);
    auto* tutorial = dynamic_cast<IThemesTutorial*>(ThemesTutorial.Get());
    // A tutorial that was shown keeps the pass panel from being shown here, even in a pass step.
    const bool taken = tutorial && tutorial->TryShowTutorial();
    const auto* controller = GameController::Instance();
    if (!taken && controller && controller->Logic() && controller->Logic()->PassStep())
        if (auto* panel = PassPanelOf()) panel->Show();
    UpdateBadges();
}

void GameView::OnRoundFinish() {
    QueueEndRound();
    if (auto* panel = EndRoundPanelOf()) panel->Show();
}

void GameView::OnTurnStart(const HeartsLogic::Player& /*player*/) {
    Queue(StartPlayerTurn);
}

void GameView::OnPlayTurn(const HeartsLogic::Player& player) {
    DropWaitingSelections();
    // PlayCard serves every turn: written at once, WhoPlayed would change under a play still
    // waiting in the queue. Only the player's address is kept, so the player must outlive the
    // task.
    QueueAction([this, who = &player] {
        if (PlayCard) PlayCard->WhoPlayed = who;
    });
    Queue(PlayCard);
}

void GameView::OnChangePassCards(const HeartsLogic::Player& player) {
    if (player.SeatType() == HeartsLogic::PlayerSeatType::South) Queue(UpdateSelectedCards);
}

void GameView::OnChangePlayCards(const HeartsLogic::Player& player) {
    if (player.SeatType() == HeartsLogic::PlayerSeatType::South) Queue(UpdateSelectedCards);
}

void GameView::OnUpdateScore(const HeartsLogic::RoundScore& previous,
                             const HeartsLogic::RoundScore& current) {
    const auto* controller = GameController::Instance();
    if (!controller || !controller->Logic()) return;
    if (!Badges().empty()) {
        QueueBadgeChanges(previous, current);
        return;
    }
    // Without plates the overlay still shows, once.
    if (!ShootTheMoon) return;
    for (const HeartsLogic::Player& player : controller->Logic()->Players())
        if (current.GetScoreData(player).ShootTheMoon && !previous.GetScoreData(player).ShootTheMoon) {
            Queue(ShootTheMoon);
            return;
        }
}

// Queues each seat's badge changes by comparing its two scores. Relies on OnUpdateScore having
// checked the controller and its logic, which are used here without a test.
void GameView::QueueBadgeChanges(const HeartsLogic::RoundScore& previous, const HeartsLogic::RoundScore& current) {
    using HeartsLogic::BadgeType;
    const auto& plates = UiToolkit::AdjusterDataProvider::IsLandscape() ? LandscapetBadges : PortraitBadges;
    for (const HeartsLogic::Player& player : GameController::Instance()->Logic()->Players()) {
        Engine::Handle<Engine::Component> plate;
        for (const auto& candidate : plates)
            if (auto* badge = dynamic_cast<IPlayerBadge*>(candidate.Get()); badge && badge->Seat() == player.SeatType())
                plate = candidate;
        if (!plate.Get()) continue;
        // The plate is looked up again when the action runs: it may be gone with its scene by then.
        const auto act = [plate](auto step) {
            return [plate, step] {
                if (auto* badge = dynamic_cast<IPlayerBadge*>(plate.Get())) step(*badge);
            };
        };
        const auto was = previous.GetScoreData(player);
        const auto now = current.GetScoreData(player);
        // Acts on a change only: false to true queues the overlay, if one is given, and then the
        // badge; true to false queues the badge's removal; equal flags queue nothing.
        const auto flag = [&](bool before, bool after, BadgeType type, GameAnim* anim) {
            if (after && !before) {
                if (anim) Queue(anim);
                QueueAction(act([type](IPlayerBadge& badge) { badge.ActivateBadge(type); }));
            } else if (before && !after) {
                QueueAction(act([type](IPlayerBadge& badge) { badge.DeactivateBadge(type); }));
            }
        };
        flag(was.ShootTheMoon, now.ShootTheMoon, BadgeType::ShootTheMoon, ShootTheMoon);
        flag(was.JackOfDiamonds, now.JackOfDiamonds, BadgeType::JackOfDiamonds, nullptr);
        flag(was.QueenOfSpades, now.QueenOfSpades, BadgeType::QueenOfSpades, nullptr);
        // Any difference in Round plays it, a drop as well as a rise.
        if (now.Round != was.Round) QueueAction(act([](IPlayerBadge& badge) { badge.PlayHeartsAnim(); }));
    }
}

void GameView::OnHeartsBroken() {
    Queue(BreakHeart);
}

void GameView::OnPassCards(const std::vector<HeartsLogic::PassCardInfo>& passCards) {
    DropWaitingSelections();
    // The list is copied into the action, since the reference may no longer be valid when the
    // queue gets there.
    QueueAction([this, passCards] {
        if (Pass) Pass->Transations = passCards;
    });
    Queue(Pass);
}

void GameView::OnCollectCards(const HeartsLogic::Player& winner,
                              const HeartsLogic::SeatMap<HeartsLogic::Card>& cards) {
    // The cards are copied but the winner is kept by address, so that Player object must still
    // exist when this runs.
    QueueAction([this, who = &winner, cards] {
        if (!CollectCards) return;
        CollectCards->WhoCollected = who;
        CollectCards->CollectedCards = cards;
    });
    Queue(CollectCards, true);
}

void GameView::OnRejectTrick(const std::vector<HeartsLogic::RejectTrickInfo>& tricks) {
    if (RejectTrick) RejectTrick->RejectedTricks = tricks;
    Queue(RejectTrick, true);
}

}  // namespace Hearts
