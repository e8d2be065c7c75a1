/*
 * Runs the table's game. Start resumes the saved game or deals a new one, and either way this
 * controller becomes the rules' handler. Turn callbacks are raised as events and then passed to
 * the seat's actor, whose queued tasks drive the rules onward. Undo, new game and next round
 * requests enter through the same queue. Saving is split: some callbacks hand the game to the
 * record directly, while others set recordDue and leave the flush to LateUpdate.
 */
#include "game/session/GameController.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "engine/Routine.h"
#include "game/session/ActorControllerRegistry.h"
#include "game/Animation/GameAnim.h"
#include "game/View/CardViewRegistry.h"
#include "game/record/GameData.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/session/GameTasks.h"
#include "game/items/InventoryHelper.h"
#include "game/record/Settings.h"
#include "game/items/VirtualGoodsGiver.h"

namespace Hearts {

namespace {

// Without a dispatcher the event is dropped and the caller carries on.
template <class Event, class Action>
void Raise(Action&& action) {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Emit<Event>(std::forward<Action>(action));
}

GameState* Record() {
    auto* data = GameData::Instance();
    return data ? data->State.get() : nullptr;
}

// Null when there is no registry or no actor for this player. The match is by address, so the
// player must be the very object the actors were built from.
ActorController* ActorOf(HeartsLogic::Player& player) {
    auto* registry = ActorControllerRegistry::Instance();
    return registry ? registry->Find(&player) : nullptr;
}

using Tarrow::Modules::Inventory::IInventory;

IInventory* Inventory() {
    return InventoryHelper::Current();
}

void MarkFirstRoundFinished() {
    if (auto* settings = Settings::Instance()) settings->SetHasFinishedFirstRound(true);
}

}  // namespace

void GameController::Start() {
    GetWorld().GetTime().SetTargetFrameRate(60);
    // The card views must exist before a game is loaded or dealt; a registry that is already
    // filled is left alone.
    if (auto* registry = CardViewRegistry::Instance(); registry && registry->GetAll().empty())
        registry->InitializeDeck();
    GameState* record = Record();
    if (record && record->IsSavedGame())
        LoadGame();
    else
        StartGameImmediately();
}

void GameController::LateUpdate() {
    if (!recordDue) return;
    // Several requests within one frame end in a single write here.
    recordDue = false;
    if (auto* data = GameData::Instance()) data->SaveStateAndFlush();
}

void GameController::OnDestruction() {
    // The record can share this logic and outlive the controller, so the raw handler pointer is
    // taken back. A handler that has since been set to another object stays.
    if (logic && logic->Handler == this) logic->Handler = nullptr;
}

void GameController::QueueStep(void (GameController::*step)(), bool clearFirst, GameTaskTag tag,
                               bool stopper) {
    auto* tasks = GameTasks::Instance();
    if (!tasks) return;
    // Clearing comes before adding, or the new step would be at risk of being dropped too.
    if (clearFirst) tasks->ClearFurtherTasks();
    Engine::Handle<GameController> self(this);
    tasks->AddAction(
        [self, step] {
            if (auto* controller = self.Get()) (controller->*step)();
        },
        tag, stopper);
}

void GameController::StartGame() {
    // Waiting tasks belong to the game being replaced, so they are cleared; StartRound leaves them
    // queued and takes its turn behind them.
    QueueStep(&GameController::StartGameImmediately, true, GameTaskTag::None, true);
}

void GameController::StartRound() {
    QueueStep(&GameController::StartRoundImmediately, false, GameTaskTag::None, false);
}

void GameController::StartRoundImmediately() {
    if (logic) logic->StartRound();
}

void GameController::Undo() {
    // While this step waits, its tag makes IsUndoAvailable return false, so a panel that asks
    // first cannot queue a second undo.
    QueueStep(&GameController::UndoStep, true, GameTaskTag::LockUndo, false);
}

bool GameController::IsUndoAvailable() const {
    if (!logic || logic->Players().empty()) return false;
    auto* tasks = GameTasks::Instance();
    if (tasks && tasks->IsFurtherTaskWithTag(GameTaskTag::LockUndo)) return false;
    return logic->IsUndoAvailable(logic->Players().front());
}

bool GameController::IsUndoFree() const {
    // An unset source counts as not Vip.
    return PlayerTypeSource && PlayerTypeSource() == PlayerType::Vip;
}

// Only asks whether a charge exists; ChargeUndo does the spending. No inventory means no undo,
// except for a Vip.
bool GameController::CanChargeUndo() const {
    if (IsUndoFree()) return true;
    IInventory* inventory = Inventory();
    return inventory && (inventory->GetItemsCount(std::string(UndoItem)) > 0 || inventory->GetItemsCount(std::string(UndoFreeItem)) > 0);
}

void GameController::ChargeUndo() {
    if (IsUndoFree()) return;
    IInventory* inventory = Inventory();
    if (!inventory) return;
    // Regular undos are spent before free ones: from 1 regular and 2 free, the first charge leaves
    // 0 and 2, the next 0 and 1.
    if (inventory->GetItemsCount(std::string(UndoItem)) > 0)
        inventory->RemoveItem(std::string(UndoItem), 1);
    else if (inventory->GetItemsCount(std::string(UndoFreeItem)) > 0)
        inventory->RemoveItem(std::string(UndoFreeItem), 1);
}

void GameController::UndoStep() {
    // Tested when the step runs, since the items or the game can change while it is queued.
    if (!logic || !CanChargeUndo()) return;
    logic->UndoFor(logic->Players().front());
    // Charged only once the rules engine took the tricks back: a refused undo costs nothing.
    ChargeUndo();
    Raise<IUndoUse>([](IUndoUse& l) { l.OnUndoUse(); });
}

void GameController::StartGameImmediately() {
    // Only UndoItem decides whether an award is tried; free undos do not count. The routine waits
    // on its own, so the deal below is not held up by the remote configuration.
    IInventory* inventory = Inventory();
    if (!inventory || inventory->GetItemsCount(std::string(UndoItem)) == 0) StartRoutine(AwardDelayed());

    // The old logic may still be held elsewhere, so it is detached; otherwise its callbacks would
    // arrive as if from the new game.
    if (logic && logic->Handler == this) logic->Handler = nullptr;
    logic = std::make_shared<HeartsLogic::GameLogic>();
    // The handler, the random source and the hand event connection are set before StartGame, so
    // that the deal uses the given source and its callbacks are heard.
    logic->Handler = this;
    if (RandomSource) logic->SetRandomSource(*RandomSource);
    GameEventsDispatcher::ConnectHandCardsChanged(*logic);
    GameState* record = Record();
    // Without a record the goal is 0 and both rule options are off.
    const int goal = record ? record->GoalScore : 0;
    logic->StartGame(goal, record && record->ShootTheMoon, record && record->JackOfDiamonds);
    // Before any animation that the deal queued starts.
    if (record) GameAnim::IsSlowMode = record->SlowCardAnimation;
    if (record) record->ClearSavedGame();
    // Play again and a new game replace the stored game within this frame: a killed process must not
    // bring back the finished one.
    recordDue = true;
}

void GameController::LoadGame() {
    GameState* record = Record();
    if (!record || !record->IsSavedGame()) return;
    // The pointer is shared with the record, not a copy of the game, so later moves act on the
    // record's own object.
    logic = record->Logic;
    logic->Handler = this;
    GameAnim::IsSlowMode = record->SlowCardAnimation;
    if (RandomSource) logic->SetRandomSource(*RandomSource);
    GameEventsDispatcher::ConnectHandCardsChanged(*logic);
    // Listeners may ask for a seat's actor, so the actors are built before the resume event. They
    // are told last and pick up the turn or pass step where it stopped.
    RebuildActors();
    Raise<IGameResume>([](IGameResume& l) { l.OnGameResume(); });
    if (auto* registry = ActorControllerRegistry::Instance())
        for (ActorController* actor : registry->GetAll()) actor->OnGameResume();
}

Engine::Routine GameController::AwardDelayed() {
    Engine::Handle<GameController> self(this);
    // Evaluated at every poll, because the controller can be destroyed during the wait.
    // RemoteConfig, when set, takes precedence over the library's module.
    const auto remoteOf = [self]() -> const Tarrow::Modules::RemoteConfigSystem::IRemoteConfigSystem* {
        if (self && self->RemoteConfig) return self->RemoteConfig;
        return Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystem::Instance();
    };
    // With no remote configuration, or a first fetch that never completes, this keeps waiting and
    // nothing is awarded.
    co_await Engine::Wait::Until([remoteOf] {
        const auto* remote = remoteOf();
        return remote && remote->InitialFetchDone();
    });
    if (self) VirtualGoodsGiver::AwardGameStart(remoteOf());
}

void GameController::KeepGame() {
    if (GameState* record = Record()) record->KeepSavingGame(logic);
}

void GameController::RebuildActors() {
    auto* registry = ActorControllerRegistry::Instance();
    if (!registry) return;
    // The old actors point at the former game's players, so they go before new ones are added; Add
    // also throws on a player that is already registered.
    registry->Clear();
    for (HeartsLogic::Player& player : logic->Players()) registry->Add(&player);
}

void GameController::OnChangePassCards(HeartsLogic::Player& player) {
    // Handed to the record first, before any listener can react to the change.
    KeepGame();
    Raise<IChangePassCards>([&](IChangePassCards& l) { l.OnChangePassCards(player); });
}

void GameController::OnPassCards(std::span<const HeartsLogic::PassCardInfo> transactions) {
    KeepGame();
    const std::vector<HeartsLogic::PassCardInfo> list(transactions.begin(), transactions.end());
    Raise<IPassCards>([&](IPassCards& l) { l.OnPassCards(list); });
}

void GameController::OnChangePlayCard(HeartsLogic::Player& player) {
    KeepGame();
    Raise<IChangePlayCards>([&](IChangePlayCards& l) { l.OnChangePlayCards(player); });
}

void GameController::OnPlayTurn(HeartsLogic::Player& player) {
    KeepGame();
    Raise<IPlayTurn>([&](IPlayTurn& l) { l.OnPlayTurn(player); });
    // Called after the event, so the finishing step is queued behind whatever the listeners queued
    // for this card.
    if (ActorController* actor = ActorOf(player)) actor->OnPlayTurn();
}

void GameController::OnFinishTurn(HeartsLogic::Player& player) {
    Raise<ITurnFinish>([&](ITurnFinish& l) { l.OnTurnFinish(player); });
    if (ActorController* actor = ActorOf(player)) actor->OnFinishTurn();
}

void GameController::OnStartTurn(HeartsLogic::Player& player) {
    Raise<ITurnStart>([&](ITurnStart& l) { l.OnTurnStart(player); });
    if (ActorController* actor = ActorOf(player)) actor->OnStartTurn();
}

void GameController::OnUpdateScore(const HeartsLogic::RoundScore& previous,
                                   const HeartsLogic::RoundScore& current) {
    Raise<IUpdateScore>([&](IUpdateScore& l) { l.OnUpdateScore(previous, current); });
}

void GameController::OnHeartsBroken() {
    Raise<IHeartsBroken>([](IHeartsBroken& l) { l.OnHeartsBroken(); });
}

void GameController::OnCollectCards(HeartsLogic::Player& winner,
                                    const HeartsLogic::SeatMap<HeartsLogic::Card>& cards) {
    // Not written here: the rules are still inside the step (score and next seat not yet set).
    recordDue = true;
    Raise<ICollectCards>([&](ICollectCards& l) { l.OnCollectCards(winner, cards); });
}

void GameController::OnRejectTricks(const std::vector<HeartsLogic::RejectTrickInfo>& tricks) {
    Raise<IRejectTrick>([&](IRejectTrick& l) { l.OnRejectTrick(tricks); });
}

void GameController::OnRoundStart() {
    KeepGame();
    // Here the actors go before the event: computer seats have chosen their pass cards by the time
    // listeners hear of the round.
    if (auto* registry = ActorControllerRegistry::Instance())
        for (ActorController* actor : registry->GetAll()) actor->OnRoundStart();
    Raise<IRoundStart>([](IRoundStart& l) { l.OnRoundStart(); });
}

void GameController::OnRoundFinish() {
    recordDue = true;
    MarkFirstRoundFinished();
    Raise<IRoundFinish>([](IRoundFinish& l) { l.OnRoundFinish(); });
}

void GameController::OnGameStart() {
    // The new game has its own players, so the actors are replaced before listeners can look them
    // up.
    RebuildActors();
    Raise<IGameStart>([](IGameStart& l) { l.OnGameStart(); });
}

void GameController::OnGameFinish() {
    MarkFirstRoundFinished();
    Raise<IGameFinish>([](IGameFinish& l) { l.OnGameFinish(); });
}

}  // namespace Hearts
