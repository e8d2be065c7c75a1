#include "game/Animation/CardAnimCollectCards.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Tarrow/Logging/Debug.h"
#include "engine/GameObject.h"
#include "engine/World/Transform.h"
#include "game/Animation/CardAnimHelper.h"
#include "game/Animation/TableTweens.h"
#include "game/View/CardView.h"
#include "game/View/CardViewRegistry.h"
#include "game/View/HandView.h"
#include "game/View/HandsProvider.h"
#include "game/View/TableLook.h"
#include "rules/Player.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;
using UiToolkit::AudioTag;

namespace {

constexpr int FlightLayerRaise = 2;

float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    return (a - b).Length();
}

// A flight time is a distance over this speed: zero would divide by zero, a negative or not-a-number
// speed would never land. Such a value is replaced for good, so it is reported once.
void KeepSpeedSane(float& speed, float fallback, const char* name) {
    if (speed > 0 && std::isfinite(speed)) return;
    std::ostringstream text;
    text << "CardAnimCollectCards: " << name << " " << speed << " is not a positive speed; using " << fallback;
    Tarrow::Debug::LogError(text.str());
    speed = fallback;
}

}  // namespace

void CardAnimCollectCards::OnScaleTime() {
    currentMotionDelay = Pick(MotionDelay, SlowMotionDelay);
    currentDelayBetweenCards = Pick(DelayBetweenCards, SlowDelayBetweenCards);
    KeepSpeedSane(MotionSpeed, TableLook::CollectSpeed, "MotionSpeed");
    KeepSpeedSane(SlowMotionSpeed, TableLook::SlowCollectSpeed, "SlowMotionSpeed");
    // A speed: a smaller time scale makes it faster, like every duration.
    currentMotionSpeed = (IsSlowMode ? SlowMotionSpeed : MotionSpeed) / (TimeScale > 0 ? TimeScale : 1);
}

void CardAnimCollectCards::OnStartAnimation() {
    if (!WhoCollected) throw std::runtime_error("CardAnimCollectCards: You must specify WhoCollected");
    if (!CollectedCards) throw std::runtime_error("CardAnimCollectCards: You must specify CollectedCards");
    After(currentMotionDelay, [this] { Sweep(); });
}

void CardAnimCollectCards::Sweep() {
    const PlayerSeatType collector = WhoCollected->SeatType();
    HandView* hand = HandsProvider::Instance() ? HandsProvider::Instance()->GetHandView(collector) : nullptr;
    Engine::Handle<Engine::Transform> pile =
        hand ? hand->CollectionAnchor : Engine::Handle<Engine::Transform>();
    const bool south = collector == PlayerSeatType::South;
    if (south) PlaySound(AudioTag::PlayerCollect);

    std::vector<CardView*> cards;
    for (PlayerSeatType seat : FlightOrder)
        if (const HeartsLogic::Card* card = CollectedCards->Find(seat))
            cards.push_back(&CardViewRegistry::Instance()->Get(*card));
    CollectedCards.reset();

    // The cards lie still on the table until they go, so every flight time is known now.
    const Engine::Vector3 target = pile.Get() ? pile.Get()->Position() : Engine::Vector3{};
    float longest = 0;
    for (CardView* card : cards)
        longest = std::max(
            longest, Distance(Engine::Transform::Of(card->Owner()).Position(), target) / currentMotionSpeed);

    longestFlight = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        CardView* card = cards[i];
        // The wait is claimed with the card: a motion that takes the card first (the round end's, when this
        // run has reported done early) keeps it from flying to the pile afterwards.
        CardAnimHelper::AfterMove(*card, currentDelayBetweenCards * static_cast<float>(i),
                                  [this, card, pile, south] { Fly(*card, pile, south); });
    }
    FinishAnimationIn(currentDelayBetweenCards * 3 + longest - DoneBeforeLanding);
}

void CardAnimCollectCards::Fly(CardView& card, Engine::Handle<Engine::Transform> pile, bool toSouth) {
    auto& transform = Engine::Transform::Of(card.Owner());
    transform.SetParent(nullptr, true);
    const Engine::Vector3 to = pile.Get() ? pile.Get()->Position() : transform.Position();
    const float distance = Distance(transform.Position(), to);
    const float flight = distance / currentMotionSpeed;
    longestFlight = std::max(longestFlight, flight);
    std::ostringstream line;
    line << "MSTT: " << card.Owner().Name() << ", " << distance << ", " << flight << ", "
         << currentMotionSpeed << ", " << longestFlight;
    Tarrow::Debug::Log(line.str());
    CardAnimHelper::MoveCard(card, to, flight, Engine::Ease::OutQuad, [&card, pile] {
        if (Engine::Transform* at = pile.Get()) CardAnimHelper::SettleAt(card, *at);
        card.EndLift();
    });
    card.LiftForFlight(FlightLayerRaise);
    // The spin is claimed with the flight: a later motion of the card ends both.
    if (Engine::Tweener* tweens = TableTweens::Get())
        card.AddMove(tweens->RotateAround(transform, {0, 0, 1}, SpinDegrees, SpinTime));
    if (!toSouth) PlaySound(AudioTag::CardMove);
}

}  // namespace Hearts
