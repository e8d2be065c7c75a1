#pragma once
// One seat's places on the table: the slots of its hand, the spot of its played card, its pile of
// collected tricks and the row where its point cards are shown at round end. South (the human) sits at
// the bottom with its cards face up; West, North and East hold theirs face down.
#include "engine/Component.h"
#include "game/View/CardPose.h"
#include "game/View/TableMetrics.h"
#include "rules/PlayerSeatType.h"

namespace Hearts {

class HandView : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.HandView")
public:
    HeartsLogic::PlayerSeatType SeatType = HeartsLogic::PlayerSeatType::South;
    bool CardsHidden = true;
    TableMetrics Metrics;

    // Slot `index` of a hand of `count` cards; a lifted card stands out toward the table.
    CardPose SlotPose(int index, int count, bool lifted) const;
    // The played card's spot; `order` is its place in the trick (later cards lie on top).
    CardPose TablePose(int order) const;
    CardPose PilePose(int index) const;
    // The round-end row of collected point cards.
    CardPose ShowPose(int index, int count) const;

private:
    // Unit vector of the seat, from the table's centre outward.
    float SideX() const;
    float SideY() const;
};

}  // namespace Hearts
