#pragma once
// Every change of a running game is reported here, synchronously, from inside the operation that caused
// it, after the state has changed. A handler may call back into the game. The game catches nothing a
// handler throws. Slot order matters to the saved game and the scene; keep it.

#include <span>
#include <vector>

#include "rules/Card.h"
#include "rules/PassCardInfo.h"
#include "rules/RejectTrickInfo.h"
#include "rules/SeatMap.h"

namespace HeartsLogic {

class Player;
class RoundScore;

class GameLogicHandler {
public:
    virtual ~GameLogicHandler() = default;

    virtual void OnChangePassCards(Player& player) = 0;
    virtual void OnPassCards(std::span<const PassCardInfo> transactions) = 0;
    virtual void OnChangePlayCard(Player& player) = 0;
    virtual void OnPlayTurn(Player& player) = 0;
    virtual void OnFinishTurn(Player& player) = 0;
    virtual void OnStartTurn(Player& player) = 0;
    virtual void OnUpdateScore(const RoundScore& previous, const RoundScore& current) = 0;
    virtual void OnHeartsBroken() = 0;
    virtual void OnCollectCards(Player& winner, const SeatMap<Card>& cards) = 0;
    virtual void OnRejectTricks(const std::vector<RejectTrickInfo>& tricks) = 0;
    virtual void OnRoundStart() = 0;
    virtual void OnRoundFinish() = 0;
    virtual void OnGameStart() = 0;
    virtual void OnGameFinish() = 0;
};

}  // namespace HeartsLogic
