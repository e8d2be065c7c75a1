#pragma once
// The table's listener of game events: each change of the running game queues, on the table queue, the
// animation that shows it, so that the pictures follow the game's steps in order.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/Events/IChangePassCards.h"
#include "game/Events/IChangePlayCards.h"
#include "game/Events/ICollectCards.h"
#include "game/Events/IGameResume.h"
#include "game/Events/IHeartsBroken.h"
#include "game/Events/IPassCards.h"
#include "game/Events/IPlayTurn.h"
#include "game/Events/IRejectTrick.h"
#include "game/Events/IRoundFinish.h"
#include "game/Events/IRoundStart.h"
#include "game/Events/ITurnStart.h"
#include "game/Events/IUpdateScore.h"
#include "game/View/IEndRoundPanel.h"
#include "game/View/IPlayerBadge.h"
#include "game/View/IPassPanel.h"
#include "game/View/IThemesTutorial.h"

namespace UiToolkit {
class UiActivityIndicator;
}

namespace Hearts {

class CardAnimCollectCards;
class CardAnimEndRound;
class CardAnimFirstDealing;
class CardAnimLoadGame;
class CardAnimPass;
class CardAnimPlayCard;
class CardAnimRejectTrick;
class CardAnimShuffle;
class CardAnimStartTurn;
class CardAnimUpdateSelectedCards;
class GameAnim;
class UiTableAnimBreakHeart;
class UiTableAnimShootTheMoon;

class GameView : public Engine::Component,
                 public IGameResume,
                 public IRoundStart,
                 public IRoundFinish,
                 public ITurnStart,
                 public IPlayTurn,
                 public IChangePassCards,
                 public IChangePlayCards,
                 public IUpdateScore,
                 public IHeartsBroken,
                 public IPassCards,
                 public ICollectCards,
                 public IRejectTrick {
    ENGINE_TYPE_NAME("Hearts.GameView")
public:
    CardAnimShuffle* Shuffle = nullptr;
    // Held for a plain deal; no event queues it.
    CardAnimFirstDealing* FirstDealing = nullptr;
    CardAnimPass* Pass = nullptr;
    CardAnimUpdateSelectedCards* UpdateSelectedCards = nullptr;
    CardAnimPlayCard* PlayCard = nullptr;
    CardAnimCollectCards* CollectCards = nullptr;
    CardAnimStartTurn* StartPlayerTurn = nullptr;
    CardAnimEndRound* EndRound = nullptr;
    CardAnimLoadGame* LoadGame = nullptr;
    CardAnimRejectTrick* RejectTrick = nullptr;
    UiTableAnimBreakHeart* BreakHeart = nullptr;
    UiTableAnimShootTheMoon* ShootTheMoon = nullptr;
    // Components that are an IPassPanel and an IEndRoundPanel; none: the flows go on without them.
    Engine::Handle<Engine::Component> PassPanel;
    Engine::Handle<Engine::Component> EndRoundPanel;
    // A component that is an IThemesTutorial; none: every round start goes straight to the pass panel.
    Engine::Handle<Engine::Component> ThemesTutorial;
    // The seats' name plates (components that are an IPlayerBadge) of each layout.
    std::vector<Engine::Handle<Engine::Component>> PortraitBadges;
    std::vector<Engine::Handle<Engine::Component>> LandscapetBadges;
    // The busy spinner shown while the round-end display runs.
    UiToolkit::UiActivityIndicator* ActivityIndicator = nullptr;

    void OnGameResume() override;
    void OnRoundStart() override;
    void OnRoundFinish() override;
    void OnTurnStart(const HeartsLogic::Player& player) override;
    void OnPlayTurn(const HeartsLogic::Player& player) override;
    void OnChangePassCards(const HeartsLogic::Player& player) override;
    void OnChangePlayCards(const HeartsLogic::Player& player) override;
    void OnUpdateScore(const HeartsLogic::RoundScore& previous,
                       const HeartsLogic::RoundScore& current) override;
    void OnHeartsBroken() override;
    void OnPassCards(const std::vector<HeartsLogic::PassCardInfo>& passCards) override;
    void OnCollectCards(const HeartsLogic::Player& winner,
                        const HeartsLogic::SeatMap<HeartsLogic::Card>& cards) override;
    void OnRejectTrick(const std::vector<HeartsLogic::RejectTrickInfo>& tricks) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Queue(GameAnim* anim, bool lockUndo = false);
    void QueueAction(std::function<void()> action);
    void DropWaitingSelections();
    void QueueEndRound();
    IPassPanel* PassPanelOf() const;
    // The plates of the present layout: the landscape ones when the screen is wider than tall.
    std::vector<IPlayerBadge*> Badges() const;
    void UpdateBadges();
    // The badge flag changes and the heart burst of the seats with a plate.
    void QueueBadgeChanges(const HeartsLogic::RoundScore& previous, const HeartsLogic::RoundScore& current);
    IEndRoundPanel* EndRoundPanelOf() const;
};

}  // namespace Hearts
