/*
 * Shows one card on the table and manages its images, hit area, draw layer and running animations.
 * SetCard picks the two images, and IsHidden with the debug flip switch decides which of them
 * ShowVisibleImage draws. Moves and turns are tracked in separate lists, so either can be ended
 * without touching the other. The view listens on the event bus from Awake to OnDestroy and
 * refreshes its images on skin changes.
 */
#include "game/View/CardView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/World/Transform.h"
#include "game/Animation/TableTweens.h"
#include "game/session/DebugFlipCards.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/View/CardViewSprites.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"
#include "ui_toolkit/Screen/ScreenHelper.h"
#include "ui_toolkit/SpriteLayout/SpriteTransformHelper.h"

namespace Hearts {

namespace {

// The same angles, each within half a turn of where the card stands, so a turn takes the short way.
Engine::Vector3 Nearest(Engine::Vector3 from, Engine::Vector3 to) {
    // From 350 to 10 the difference is -340, which becomes +20, so the tween runs to 370 instead
    // of turning back through 340 degrees.
    auto near = [](float a, float b) {
        float d = std::fmod(b - a, 360.0f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        return a + d;
    };
    return {near(from.x, to.x), near(from.y, to.y), near(from.z, to.z)};
}

}  // namespace

// The collider's enabled flag is the only store of this state; without a collider the card counts
// as not selectable.
bool CardView::IsSelectable() const {
    const auto* collider = Collider.Get();
    return collider && collider->Enabled();
}

void CardView::SetSelectable(bool selectable) {
    if (auto* collider = Collider.Get()) collider->SetEnabled(selectable);
}

int CardView::CardLayerOrder() const {
    const auto* renderer = Renderer.Get();
    return renderer ? renderer->SortingOrder() : 0;
}

void CardView::SetCardLayer(int order) {
    if (auto* renderer = Renderer.Get()) renderer->SetSortingOrder(order);
}

// Sizes the card from the screen, by height in landscape and by width otherwise. In landscape, a
// height of 11 units caps the card at 11 / 5.5 = 2 units, or less if the banner measure is
// smaller. In portrait, a width of 9.6 gives a card 9.6 / 4.8 = 2 units wide. Dividing by the
// sprite's own size turns that into a scale factor.
void CardView::Scale() {
    auto* renderer = Renderer.Get();
    auto* transform = GetComponent<Engine::Transform>();
    if (!renderer || !transform || !renderer->GetSprite()) return;
    const Engine::Sprite& sprite = *renderer->GetSprite();
    const Engine::Vector2 screen = UiToolkit::ScreenHelper::GetScreenWorldSize(GetWorld());
    if (screen.x > screen.y) {
        const float banner = UiToolkit::ScreenHelper::ConvertPixelsToUnits(
            GetWorld(), static_cast<float>(UiToolkit::BannerHeightProvider::FooterHeightNotZero()) * 1.7f,
            false);
        const float factor =
            std::min(banner, screen.y / 5.5f) / UiToolkit::SpriteTransformHelper::WorldHeight(sprite);
        transform->SetLocalScale({factor, factor, factor});
    } else {
        const float factor = screen.x / 4.8f / UiToolkit::SpriteTransformHelper::WorldWidth(sprite);
        transform->SetLocalScale({factor, factor, 1});
    }
}

void CardView::SetCard(HeartsLogic::Card card) {
    Data = card;
    if (auto* sprites = CardViewSprites::Instance()) {
        front = sprites->GetSprite(card);
        back = sprites->GetBack();
    }
    // A newly set card starts face down; the flag must be set before the image is chosen.
    IsHidden = true;
    ShowVisibleImage();
}

void CardView::ShowVisibleImage() {
    if (auto* renderer = Renderer.Get())
        renderer->SetSprite(IsHidden && !DebugFlipCards::Flipped() ? back : front);
}

void CardView::Awake() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Subscribe(*this);
}

// Pairs with Awake, so the bus does not keep a listener that is gone.
void CardView::OnDestroy() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
}

void CardView::OnSkinCardBackChange() {
    if (auto* sprites = CardViewSprites::Instance()) back = sprites->GetBack();
    // The new back is remembered either way, but redrawn only if that side is showing.
    if (IsHidden && !DebugFlipCards::Flipped()) ShowVisibleImage();
}

void CardView::OnSkinCardFaceChange() {
    if (auto* sprites = CardViewSprites::Instance()) front = sprites->GetSprite(Data);
    if (!IsHidden || DebugFlipCards::Flipped()) ShowVisibleImage();
}

// Killing the moves also returns the card to its resting layer, since a lift lasts only for a
// flight.
void CardView::EndMoves() {
    for (Engine::TweenHandle& move : moves) move.Kill();
    moves.clear();
    EndLift();
}

// Call it after AddMove, because without an active move no lift happens. Ending an earlier lift
// first keeps raises from adding up: a card on layer 5 raised by 100 and then by 50 ends on 55,
// not 155.
void CardView::LiftForFlight(int raise) {
    EndLift();
    // A move with no tweener has arrived already.
    if (std::none_of(moves.begin(), moves.end(), [](const Engine::TweenHandle& h) { return h.IsActive(); }))
        return;
    unliftedLayer = CardLayerOrder();
    SetCardLayer(*unliftedLayer + raise);
}

void CardView::EndLift() {
    // The exchange empties the remembered layer, so a second call changes nothing.
    if (unliftedLayer) SetCardLayer(*std::exchange(unliftedLayer, std::nullopt));
}

void CardView::AddMove(Engine::TweenHandle move) {
    // Finished handles are dropped here, which keeps the list from growing over a long game.
    std::erase_if(moves, [](const Engine::TweenHandle& h) { return !h.IsActive(); });
    moves.push_back(move);
}

void CardView::EndTurns() {
    for (Engine::TweenHandle& turn : turns) turn.Kill();
    turns.clear();
}

// Adds a turn without ending earlier ones, so callers run EndTurns first. With no tweener the
// angles apply at once and the follow-up runs before the call returns.
void CardView::TurnTo(Engine::Vector3 angles, float time, bool unscaled, std::function<void()> then) {
    Engine::Tweener* tweens = TableTweens::Get();
    auto& transform = Engine::Transform::Of(Owner());
    if (!tweens) {
        transform.SetLocalEulerAngles(angles);
        if (then) then();
        return;
    }
    Engine::Transform* t = &transform;
    Engine::TweenHandle turn = tweens->To<Engine::Vector3>(
        t, [t] { return t->LocalEulerAngles(); },
        [t](const Engine::Vector3& v) { t->SetLocalEulerAngles(v); },
        Nearest(transform.LocalEulerAngles(), angles), time);
    turn.SetIgnoreTimeScale(unscaled);
    if (then) turn.OnComplete(std::move(then));
    turns.push_back(turn);
}

// The image changes after a tenth of the turn, so a 0.5 s turn swaps it at 0.05 s, or at once
// without a tweener.
void CardView::Rotate(Engine::Vector3 targetRotation, bool isHidden, float time) {
    EndTurns();
    IsHidden = isHidden;
    TurnTo(targetRotation, time, false, nullptr);
    if (Engine::Tweener* tweens = TableTweens::Get())
        turns.push_back(tweens->DelayedCall(this, time / 10, [this] { ShowVisibleImage(); }));
    else
        ShowVisibleImage();
}

// Turns in two legs of equal length, first to the given Y and Z angles and then to zero on both. A
// time of 0.6 with a divider of 3 makes each leg 0.2 s; a divider of 0 uses the full time per leg.
void CardView::RotatePlayFromHand(Engine::Vector3 targetRotation, bool isHidden, float time,
                                  bool isPlayerCard, float timeDivide, float angleY, float angleZ) {
    EndTurns();
    IsHidden = isHidden;
    const float step = timeDivide != 0 ? time / timeDivide : time;
    Engine::Tweener* tweens = TableTweens::Get();
    if (tweens)
        turns.push_back(tweens->DelayedCall(this, step, [this] { ShowVisibleImage(); }));
    else
        ShowVisibleImage();
    // The player's own card only changes its image and is not turned.
    if (isPlayerCard) return;
    TurnTo({targetRotation.x, angleY, angleZ}, step, true, [this, targetRotation, step] {
        TurnTo({targetRotation.x, 0, 0}, step, true, nullptr);
    });
}

// Clears selection, tint and layout values, but leaves the card, its side and its running
// animations as they are.
void CardView::ResetView() {
    SetSelectable(false);
    IsGrayed = false;
    if (auto* element = LayoutElement.Get()) {
        element->SizeWeight = 0;
        element->Offset = {0, 0};
    }
}

}  // namespace Hearts
