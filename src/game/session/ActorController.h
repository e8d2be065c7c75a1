#pragma once
// A seat's actor: turns the game controller's turn callbacks into moves.
#include <vector>

#include "engine/Component.h"
#include "rules/Deck.h"
#include "rules/GameLogic.h"
#include "rules/Player.h"

namespace Hearts {

class CardView;

class ActorController : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.ActorController")
public:
    HeartsLogic::Player* Player() const { return player; }

    virtual void Init(HeartsLogic::Player& seatPlayer) { player = &seatPlayer; }
    virtual void OnRoundStart() {}
    virtual void OnGameResume() {}
    // Lets this seat's hand view animate its layout for a while.
    virtual void OnStartTurn();
    virtual void OnPlayTurn() {}
    virtual void OnFinishTurn() {}

    bool IsMyTurn() const;
    bool IsPlayedTurn() const;
    std::vector<CardView*> GetHandCardViews() const;
    HeartsLogic::Deck GetPlayableCards() const;
    HeartsLogic::Deck GetSelectedCards() const;

protected:
    // The running game; the controller always has one while actors exist.
    static HeartsLogic::GameLogic& Logic();
    // Queues the step that ends this seat's turn behind the animations of its play.
    static void QueueFinishTurn();
    // Lets this seat's hand view animate its layout for a while.
    void AllowHandCardAnimations() const;

private:
    HeartsLogic::Player* player = nullptr;
};

}  // namespace Hearts
