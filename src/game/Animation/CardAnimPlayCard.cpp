/*
 * Takes the card a seat has just put into the current trick, detaches its view from the hand and
 * flies it to that seat's table anchor. OnStartAnimation prepares the human's remaining hand and
 * launches the flight; the flight's end calls Arrive, which settles the card, picks sound and
 * pause, and ends the task after that pause. The play must already be recorded in the rules
 * engine, and WhoPlayed must be set before each start.
 */
#include "game/Animation/CardAnimPlayCard.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/World/Transform.h"
#include "game/session/ActorControllerRegistry.h"
#include "game/Animation/CardAnimHelper.h"
#include "game/View/CardView.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/GameController.h"
#include "game/session/PlayerController.h"
#include "game/View/HandView.h"
#include "game/View/HandsProvider.h"
#include "rules/GameLogic.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"

namespace Hearts {

using HeartsLogic::Card;
using HeartsLogic::PlayerSeatType;
using UiToolkit::AudioTag;

// Flies above the cards it passes on the way.
constexpr int FlightLayerRaise = 2;
// Added to the flight time.
constexpr float ExtraMotionTime = 0.1f;

void CardAnimPlayCard::OnScaleTime() {
    currentRotationTime = Pick(RotationTime, SlowRotationTime);
    currentMotionTime = Pick(MotionTime, SlowMotionTime);
    currentNormalCardsDelay = Pick(NormalCardsDelay, SlowNormalCardsDelay);
    currentSpecialCardsDelay = Pick(SpecialCardsDelay, SlowSpecialCardsDelay);
}

void CardAnimPlayCard::OnStartAnimation() {
    if (!WhoPlayed) throw std::runtime_error("CardAnimPlayCard: You must specify who played card");
    const PlayerSeatType seat = WhoPlayed->SeatType();
    const auto* controller = GameController::Instance();
    const HeartsLogic::GameLogic* game = controller ? controller->Logic().get() : nullptr;
    const std::optional<Card> played = game ? game->GetTable().CurrentTrick().GetCard(seat) : std::nullopt;
    // A played card can only come from a non-null game, so past this throw the game pointer is
    // used without another check.
    if (!played)
        throw std::runtime_error("CardAnimPlayCard: Player hasn't played card " +
                                 std::string(ToString(seat)));
    const bool jackRule = game->JackOfDiamonds();
    const bool human = seat == PlayerSeatType::South;

    // Not the human's turn any more: the rest of the hand goes gray and sinks back.
    if (human)
        if (auto* registry = ActorControllerRegistry::Instance(); registry && registry->MyPlayer())
            for (CardView* view : registry->MyPlayer()->GetHandCardViews()) {
                // The weight goes back to 1 because CardAnimStartTurn may have narrowed the
                // unplayable cards; the layout offset returns to 0 for a card that was lifted as
                // chosen.
                view->SetSelectable(false);
                view->IsGrayed = true;
                if (auto* element = view->LayoutElement.Get()) element->SizeWeight = 1;
                CardAnimHelper::LeanLayoutOffset(*view, 0, ReturnSelectedCardTime);
            }
    PlaySound(AudioTag::CardMove);

    HandView* hand = HandsProvider::Instance() ? HandsProvider::Instance()->GetHandView(seat) : nullptr;
    Engine::Transform* anchor = hand ? hand->TableAnchor.Get() : nullptr;
    CardView& card = CardViewRegistry::Instance()->Get(*played);
    auto& transform = Engine::Transform::Of(card.Owner());
    transform.SetParent(nullptr, true);
    card.RotatePlayFromHand({0, 0, 0}, false, currentRotationTime, human, TimeTillCardRotates, AngleYRotation,
                            AngleZRotation);
    card.SetSelectable(false);
    // With no hand or anchor the card's own position is the target: it stays where it is, and the
    // run still ends by way of Arrive.
    const Engine::Vector3 target = anchor ? anchor->Position() : transform.Position();
    // Kept as a handle because it is looked up again on landing; if the anchor is gone by then,
    // the settling is skipped.
    Engine::Handle<Engine::Transform> spot = hand ? hand->TableAnchor : Engine::Handle<Engine::Transform>();
    // The extra time is added after scaling: a MotionTime of 0.4 at a time scale of 0.2 gives 0.08
    // + 0.1 = 0.18 seconds.
    CardAnimHelper::MoveCard(card, target, currentMotionTime + ExtraMotionTime, easeType,
                             [this, &card, spot, jackRule] { Arrive(card, spot, jackRule); });
    // Stays raised until Arrive calls EndLift.
    card.LiftForFlight(FlightLayerRaise);
}

void CardAnimPlayCard::Arrive(CardView& card, Engine::Handle<Engine::Transform> spot,
                              bool jackRule) {
    card.EndLift();
    if (Engine::Transform* at = spot.Get()) CardAnimHelper::SettleAt(card, *at);
    // The normal pause holds unless the card is special; the jack of diamonds gets the longer one
    // only while its rule is on, otherwise it lands like any other card.
    float wait = currentNormalCardsDelay;
    if (card.Data == Card::QueenOfSpades) {
        PlaySound(AudioTag::PlayQueenOfSpades);
        wait = currentSpecialCardsDelay;
    } else if (card.Data == Card::JackOfDiamonds && jackRule) {
        PlaySound(AudioTag::PlayJackOfDiamonds);
        wait = currentSpecialCardsDelay;
    }
    After(wait, [this] {
        // Cleared before the task reports done, so the next run has to name its own player.
        WhoPlayed = nullptr;
        FinishAnimation();
    });
}

}  // namespace Hearts
