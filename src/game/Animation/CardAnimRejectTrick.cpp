/*
 * Plays taken-back tricks in reverse on the table. OnStartAnimation first grays the human's cards
 * that are in none of those tricks, then starts a routine that awaits MoveTrick for one trick
 * after another and ends the task after the last. A trick of two cards, with a motion time of 0.5
 * and a table delay of 1, takes 1 + 2 × 0.5 = 2 seconds; a full one also needs the flight from the
 * pile, so 0.5 + 1 + 4 × 0.5 = 3.5.
 */
#include "game/Animation/CardAnimRejectTrick.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World/Transform.h"
#include "game/session/ActorControllerRegistry.h"
#include "game/Animation/CardAnimHelper.h"
#include "game/Animation/CardAnimStartTurn.h"
#include "game/View/CardView.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/PlayerController.h"
#include "game/View/HandView.h"
#include "game/View/HandsProvider.h"
#include "rules/GameLogicHelper.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;

void CardAnimRejectTrick::OnScaleTime() {
    currentCardMotionTime = Pick(CardMotionTime, SlowCardMotionTime);
    currentDelayOnTable = Pick(DelayOnTable, SlowDelayOnTable);
    currentCardRotationTime = Pick(CardRotationTime, SlowCardRotationTime);
}

std::vector<PlayerSeatType> CardAnimRejectTrick::GetReversedOrder(
    PlayerSeatType leader, const HeartsLogic::SeatMap<HeartsLogic::Card>& playedCards) {
    std::vector<PlayerSeatType> order;
    PlayerSeatType seat = leader;
    // Walks one seat per card, so a trick broken off after three cards names the leader and the
    // next two seats; the reversal then puts the third player first and the leader last.
    for (int i = 0; i < playedCards.Count(); ++i) {
        order.push_back(seat);
        seat = HeartsLogic::GameLogicHelper::GetLeftSeat(seat);
    }
    std::reverse(order.begin(), order.end());
    return order;
}

void CardAnimRejectTrick::OnStartAnimation() {
    if (!RejectedTricks) throw std::runtime_error("CardAnimRejectTrick: RejectedTricks are null!");
    // The cards that stayed in the human's hand show the seat to move at once, the returning ones when
    // they are back.
    if (auto* actors = ActorControllerRegistry::Instance(); actors && actors->MyPlayer()) {
        std::vector<CardView*> stayed;
        for (CardView* view : actors->MyPlayer()->GetHandCardViews()) {
            // A card counts as returning if any of the rejected tricks holds it, not just the
            // first one to be shown.
            bool returning = false;
            for (const HeartsLogic::RejectTrickInfo& trick : *RejectedTricks)
                for (const auto& [seat, card] : trick.Trick.PlayedCards()) returning |= card == view->Data;
            if (!returning) stayed.push_back(view);
        }
        CardAnimStartTurn::GrayForSeatToMove(stayed);
    }
    // The routine takes the list by value, so it keeps its own tricks across its waits even if the
    // member is set again.
    StartRoutine(MoveTricks(*RejectedTricks));
}

Engine::Routine CardAnimRejectTrick::MoveTricks(std::vector<HeartsLogic::RejectTrickInfo> tricks) {
    // Each await holds back the next trick, so two tricks never move at once. An empty list, or
    // tricks that return early, still reach the end of the task.
    for (HeartsLogic::RejectTrickInfo& trick : tricks) co_await MoveTrick(std::move(trick));
    FinishAnimation();
}

Engine::Routine CardAnimRejectTrick::MoveTrick(HeartsLogic::RejectTrickInfo trick) {
    HandsProvider* hands = HandsProvider::Instance();
    CardViewRegistry* registry = CardViewRegistry::Instance();
    if (!hands || !registry) co_return;
    // Refers into the routine's own trick parameter, which lives as long as the routine, so it
    // stays valid across the waits below.
    const auto& played = trick.Trick.PlayedCards();
    // A finished trick comes back from its pile to the table first.
    if (played.Count() == HeartsLogic::NumSeats) {
        for (const auto& [seat, card] : played) {
            CardView& view = registry->Get(card);
            Engine::Transform::Of(view.Owner()).SetParent(nullptr, true);
            view.Rotate({0, 0, 0}, false, currentCardRotationTime);
            view.SetSelectable(false);
            HandView* hand = hands->GetHandView(seat);
            Engine::Transform* anchor = hand ? hand->TableAnchor.Get() : nullptr;
            // Without an anchor the card is still detached and turned, but gets no flight.
            if (anchor)
                CardAnimHelper::MoveCard(view, anchor->Position(), currentCardMotionTime,
                                         Engine::Ease::OutQuad);
        }
        PlaySound(UiToolkit::AudioTag::CardMove);
        // One wait covers all the cards, since their flights start together and last equally long.
        co_await Engine::Wait::Seconds(currentCardMotionTime);
    }
    co_await Engine::Wait::Seconds(currentDelayOnTable);
    for (PlayerSeatType seat : GetReversedOrder(trick.Trick.LeadingSeat(), played)) {
        HandView* hand = hands->GetHandView(seat);
        const HeartsLogic::Deck* state = trick.HandStates.Find(seat);
        // A seat without a hand view or a recorded hand is passed over and costs no waiting time.
        if (!hand || !state) continue;
        std::vector<CardView*> views;
        // Every card of the seat's recorded deck is laid out, not the returning one alone.
        for (HeartsLogic::Card card : *state) views.push_back(&registry->Get(card));
        for (CardView* view : views) view->ResetView();
        // The rules engine is already at the seat to move after the undo; the returning hand shows it.
        if (seat == PlayerSeatType::South) CardAnimStartTurn::GrayForSeatToMove(views);
        CardAnimHelper::MoveToHand(views, *hand, currentCardMotionTime, hand->CardsHidden);
        PlaySound(UiToolkit::AudioTag::CardMove);
        co_await Engine::Wait::Seconds(currentCardMotionTime);
    }
}

}  // namespace Hearts
