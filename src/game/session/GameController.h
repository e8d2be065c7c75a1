#pragma once
// The game scene's owner of the running game: resumes the saved one or deals a new one, turns every
// rules callback into a game event and then a call on the seat's actor (so each animation is queued
// ahead of the next logic step), and offers new game, next round and undo to the panels. The record is
// written and flushed after each finished trick and round, so a crash loses at most the trick in play.
#include <functional>
#include <memory>
#include <string_view>

#include "Tarrow/Framework/SingletonComponent.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "game/session/GameTaskTag.h"
#include "game/items/PlayerType.h"
#include "rules/GameLogic.h"
#include "rules/GameLogicHandler.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class GameController : public Tarrow::SingletonComponent<GameController>,
                       public HeartsLogic::GameLogicHandler {
    ENGINE_TYPE_NAME("Hearts.GameController")
public:
    static constexpr std::string_view UndoItem = "item_undo";
    static constexpr std::string_view UndoFreeItem = "item_undo_free";

    const std::shared_ptr<HeartsLogic::GameLogic>& Logic() const { return logic; }

    // Who the player is, from outside the game; Free until told.
    std::function<PlayerType()> PlayerTypeSource;
    // The remote configuration the game-start award waits for and reads; the library's module when none.
    const Tarrow::Modules::RemoteConfigSystem::IRemoteConfigSystem* RemoteConfig = nullptr;
    // The deal's randomness for the games this controller starts; the process-wide source when none.
    HeartsLogic::IRandomSource* RandomSource = nullptr;

    void StartGame();
    void StartRound();
    void Undo();
    bool IsUndoAvailable() const;
    bool IsUndoFree() const;

    void StartGameImmediately();
    void StartRoundImmediately();
    void LoadGame();

    void OnChangePassCards(HeartsLogic::Player& player) override;
    void OnPassCards(std::span<const HeartsLogic::PassCardInfo> transactions) override;
    void OnChangePlayCard(HeartsLogic::Player& player) override;
    void OnPlayTurn(HeartsLogic::Player& player) override;
    void OnFinishTurn(HeartsLogic::Player& player) override;
    void OnStartTurn(HeartsLogic::Player& player) override;
    void OnUpdateScore(const HeartsLogic::RoundScore& previous,
                       const HeartsLogic::RoundScore& current) override;
    void OnHeartsBroken() override;
    void OnCollectCards(HeartsLogic::Player& winner,
                        const HeartsLogic::SeatMap<HeartsLogic::Card>& cards) override;
    void OnRejectTricks(const std::vector<HeartsLogic::RejectTrickInfo>& tricks) override;
    void OnRoundStart() override;
    void OnRoundFinish() override;
    void OnGameStart() override;
    void OnGameFinish() override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestruction() override;

private:
    void QueueStep(void (GameController::*step)(), bool clearFirst, GameTaskTag tag, bool stopper);
    void KeepGame();
    void RebuildActors();
    void UndoStep();
    // Spends one undo charge unless the player is Vip; false when there is none to spend.
    bool CanChargeUndo() const;
    void ChargeUndo();
    Engine::Routine AwardDelayed();

    std::shared_ptr<HeartsLogic::GameLogic> logic;
    // A trick or round ended inside the current logic step; written once the step has finished.
    bool recordDue = false;
};

}  // namespace Hearts
