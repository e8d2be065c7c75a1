/*
 * Applies the process-wide flip switch to the hands and card views of the scene. Awake records
 * each hand's offsets and subscribes; each raise of the switch then sets the offsets and turns the
 * cards again.
 */
#include "game/session/DebugFlipCardsHandler.h"

#include "game/View/CardView.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/DebugFlipCards.h"

namespace Hearts {

void DebugFlipCardsHandler::PlayerHandLayout::SaveDefaults() {
    const auto* adjuster = Adjuster.Get();
    // An unset or destroyed adjuster skips this hand only; the loop goes on with the others.
    if (!adjuster) return;
    landscapeLayoutOffsetDefault = adjuster->InLandscape.Offset;
    portraitLayoutOffsetDefault = adjuster->InPortrait.Offset;
}

void DebugFlipCardsHandler::PlayerHandLayout::SetFlipped(bool enable) {
    auto* adjuster = Adjuster.Get();
    if (!adjuster) return;
    adjuster->InLandscape.Offset = enable ? LandscapeFlippedOffset : landscapeLayoutOffsetDefault;
    adjuster->InPortrait.Offset = enable ? PortraitFlippedOffset : portraitLayoutOffsetDefault;
}

void DebugFlipCardsHandler::Awake() {
    for (auto& hand : Hands) hand.SaveDefaults();
    DebugFlipCards::OnFlippedChange().Subscribe({this, "OnFlippedChange", [this] { OnFlippedChange(); }});
}

void DebugFlipCardsHandler::OnDestroy() {
    DebugFlipCards::OnFlippedChange().Unsubscribe({this, "OnFlippedChange", [] {}});
}

void DebugFlipCardsHandler::SetFlippedCards(bool enable) {
    for (auto& hand : Hands) hand.SetFlipped(enable);
}

void DebugFlipCardsHandler::OnFlippedChange() {
    const bool flipped = DebugFlipCards::Flipped();
    // The hands move their layouts for notches and the footer after creation: turning on keeps the
    // offsets they have now, so turning off puts them back there.
    if (flipped && !applied)
        for (auto& hand : Hands) hand.SaveDefaults();
    // Remembered so that a repeated set to true does not save again. With a default of 2 and a
    // flipped offset of 5, a second save would store 5, and turning off could not restore 2.
    applied = flipped;
    SetFlippedCards(flipped);
    auto* registry = CardViewRegistry::Instance();
    if (!registry) return;
    // Each view gets its own hidden flag back, so the switch never changes which cards count as
    // hidden.
    for (CardView* view : registry->GetAll()) view->Rotate({0, 0, 0}, view->IsHidden, RotateTime);
}

}  // namespace Hearts
