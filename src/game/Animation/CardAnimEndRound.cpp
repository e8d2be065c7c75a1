/*
 * Shows each seat's collected point cards in its hand area for a set time. For one seat after
 * another the start writes the show offset into the cards' layout elements, measures how far they
 * would stick out of the safe area, enlarges the offset if needed and only then starts the
 * flights. Both the measuring and the flights take their slot positions from the hand, so the
 * offsets have to be set before either. A hand trial through Test changes the running game's hands
 * and piles first and then takes the same path.
 */
#include "game/Animation/CardAnimEndRound.h"

#include <algorithm>
#include <cmath>

#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "engine/World/Camera.h"
#include "engine/World/Transform.h"
#include "game/Animation/CardAnimHelper.h"
#include "game/View/CardView.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/GameController.h"
#include "game/View/HandView.h"
#include "game/View/HandsProvider.h"
#include "game/View/IPlayerBadge.h"
#include "rules/GameLogic.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"

namespace Hearts {

void CardAnimEndRound::Update() {
    if (!Test) return;
    // Cleared before the work starts, so one tick of the flag gives one run.
    Test = false;
    const auto* controller = GameController::Instance();
    HandsProvider* hands = HandsProvider::Instance();
    auto* registry = CardViewRegistry::Instance();
    if (controller && controller->Logic() && hands && registry)
        for (HeartsLogic::Player& player : controller->Logic()->Players()) {
            // Held in a local of its own, because the same cards are needed again for the
            // collection after they have left the hand.
            const HeartsLogic::Deck held = player.Hand();
            player.TakeFromHand(held);
            player.AddToCollection(held);
            HandView* hand = hands->GetHandView(player.SeatType());
            const Engine::Transform* pile = hand ? hand->CollectionAnchor.Get() : nullptr;
            // The rules have already moved this seat's cards by now; without a pile only their
            // views stay where they are.
            if (!pile) continue;
            for (HeartsLogic::Card card : player.CollectedCards()) {
                auto& transform = Engine::Transform::Of(registry->Get(card).Owner());
                transform.SetParent(nullptr, true);
                transform.SetPosition(pile->Position());
            }
        }
    done = false;
    // The times must be picked first: OnStartAnimation reads them, and they are 0 until then.
    OnScaleTime();
    OnStartAnimation();
}

void CardAnimEndRound::SetShowOffset(const std::vector<CardView*>& cards, Engine::Vector2 offset) {
    for (CardView* card : cards)
        if (auto* element = card->LayoutElement.Get()) element->Offset = offset;
}

// Projects the safe area into world units, finds for each shown card how far it sticks out on each
// side, and turns that into a distance along the lift. The largest distance wins, so the card that
// is furthest out decides for the whole hand.
float CardAnimEndRound::ShortfallToSafeArea(const std::vector<CardView*>& cards, HandView& hand) const {
    const Engine::Vector2 lift = hand.CollectionShowOffset;
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    // A lift of length 0 has no direction to move the cards in and would divide by zero below.
    if (cards.empty() || lift.Length() <= 0 || !camera) return 0;
    // The safe area of the device, in the camera's pixels (bottom-left origin) and then in world units.
    const Platform::DeviceProfile& screen = Tarrow::Utilities::DeviceScreen::Profile();
    // Device pixels and camera pixels can differ: a camera 1000 pixels wide on a 2000 pixel screen
    // gives 0.5, so a safe area starting at 100 starts at 50 for the camera.
    const float toX =
        static_cast<float>(camera->PixelWidth()) / static_cast<float>(std::max(1, screen.ScreenWidth));
    const float toY =
        static_cast<float>(camera->PixelHeight()) / static_cast<float>(std::max(1, screen.ScreenHeight));
    const Engine::Vector3 low =
        camera->ScreenToWorldPoint({screen.SafeArea.X * toX, screen.SafeArea.Y * toY, 0});
    const Engine::Vector3 high =
        camera->ScreenToWorldPoint({(screen.SafeArea.X + screen.SafeArea.Width) * toX,
                                    (screen.SafeArea.Y + screen.SafeArea.Height) * toY, 0});
    // The remainder folds the angle into -90 to 90, so 180 counts as upright (0), while 90 and 270
    // (-90) count as sideways and swap the card's half width and height.
    const bool turned = std::abs(std::remainder(hand.TargetRotation.z, 180.0f)) > 45;
    const Engine::Vector2 direction = lift * (1 / lift.Length());
    const std::vector<Engine::Vector3> slots = hand.GetCardPositions(cards);
    float shortfall = 0;
    for (size_t i = 0; i < slots.size() && i < cards.size(); ++i) {
        CardView& card = *cards[i];
        if (!card.front) continue;
        const Engine::Vector3 scale = Engine::Transform::Of(card.Owner()).LossyScale();
        float halfX = card.front->WorldWidth() * std::abs(scale.x) / 2;
        float halfY = card.front->WorldHeight() * std::abs(scale.y) / 2;
        if (turned) std::swap(halfX, halfY);
        // How far the card sticks out on each side, and what a move along the lift does about it.
        const float out[4] = {low.x - (slots[i].x - halfX), (slots[i].x + halfX) - high.x,
                              low.y - (slots[i].y - halfY), (slots[i].y + halfY) - high.y};
        // The share of a unit of lift that brings the card back in from the left, right, bottom
        // and top. With a direction of (0.6, 0.8), a card 0.3 out on the left needs 0.3 / 0.6 =
        // 0.5 more lift. Sides that the lift runs beside or towards are skipped, since more of it
        // cannot bring the card in there.
        const float along[4] = {direction.x, -direction.x, direction.y, -direction.y};
        for (int side = 0; side < 4; ++side)
            if (out[side] > 0 && along[side] > 1e-3f)
                shortfall = std::max(shortfall, out[side] / along[side]);
    }
    return shortfall;
}

std::vector<IPlayerBadge*> CardAnimEndRound::Badges() const {
    return IPlayerBadge::OfLayout(PortraitBadges, LandscapetBadges);
}

void CardAnimEndRound::OnScaleTime() {
    currentMotionTime = Pick(MotionTime, SlowMotionTime);
    currentShowTime = Pick(ShowTime, SlowShowTime);
}

void CardAnimEndRound::OnStartAnimation() {
    const auto* controller = GameController::Instance();
    HandsProvider* hands = HandsProvider::Instance();
    if (controller && controller->Logic() && hands)
        for (const HeartsLogic::Player& player : controller->Logic()->Players()) {
            HandView* hand = hands->GetHandView(player.SeatType());
            if (!hand) continue;
            const std::vector<CardView*> points = hand->GetCollectedPointCards();
            for (CardView* card : points) card->ResetView();
            // The plain offset goes in first because the shortfall is measured from it. A
            // shortfall of 0.42 on an offset of length 1 gives the factor 1 + (0.42 + 0.08) / 1 =
            // 1.5, which lengthens the lift without turning it.
            SetShowOffset(points, hand->CollectionShowOffset);
            // A hand that lies partly off screen lifts its shown cards further, until all are seen whole.
            if (const float more = ShortfallToSafeArea(points, *hand); more > 0)
                SetShowOffset(points,
                              hand->CollectionShowOffset *
                                  (1 + (more + SafeAreaMargin) / hand->CollectionShowOffset.Length()));
            CardAnimHelper::MoveToHand(points, *hand, currentMotionTime, false);
        }
    for (IPlayerBadge* plate : Badges())
        CardAnimHelper::MovePlate(*plate, plate->OffsetToShowCollection(), currentMotionTime);
    // Plates and cards move at the same time, so one motion time covers both. The end is set even
    // when there was no game to show, so the task still finishes.
    FinishAnimationIn(currentMotionTime + currentShowTime);
}

}  // namespace Hearts
