#pragma once
// Where every card of the running game belongs right now: in its holder's hand (the human's chosen cards
// lifted, unplayable ones grayed on the human's turn), on the table in the trick, or in a pile of
// collected tricks; at round end the collected point cards are shown instead.
#include <array>
#include <vector>

#include "game/View/CardPose.h"
#include "rules/Card.h"
#include "rules/GameLogic.h"

namespace Hearts {

class HandView;

class TableLayout {
public:
    struct Place {
        HeartsLogic::Card Card;
        CardPose Pose;
        enum class Where { Hand, Trick, Pile, Shown } Kind = Where::Hand;
        HeartsLogic::PlayerSeatType Seat = HeartsLogic::PlayerSeatType::South;
    };
    using Hands = std::array<const HandView*, HeartsLogic::NumSeats>;

    // Every card that some seat holds, has played or has collected, each once.
    static std::vector<Place> Arrange(const HeartsLogic::GameLogic& game, const Hands& hands, bool showPoints);
};

}  // namespace Hearts
