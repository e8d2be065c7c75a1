#pragma once
// One seat's places on the table: its hand (a sprite axis layout with its depth sorting), the spot of
// its played card, its pile of collected tricks, the lift of its point cards shown at round end and the
// turn its cards take. The hand adapts to the orientation, the cut-outs and the footer banner. It holds
// no cards of its own: every query asks the running game.
#include <optional>
#include <vector>

#include "Tarrow/Events/Delegate.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/World/Transform.h"
#include "game/Events/IHandCardsChange.h"
#include "rules/PlayerSeatType.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchSpriteLayout.h"
#include "ui_toolkit/SpriteLayout/SpriteAxisLayout.h"
#include "ui_toolkit/SpriteLayout/SpriteSorting.h"

namespace Hearts {

class CardView;

class HandView : public Engine::Component, public IHandCardsChange {
    ENGINE_TYPE_NAME("Hearts.HandView")
public:
    // A computer seat's turn opens its layout for this long; the human's, or all hands, for longer.
    static constexpr float ComputerLayoutWindow = 2;
    static constexpr float HumanLayoutWindow = 3;

    HeartsLogic::PlayerSeatType SeatType = HeartsLogic::PlayerSeatType::South;
    bool CardsHidden = true;
    Engine::Handle<UiToolkit::SpriteAxisLayout> Layout;
    Engine::Handle<UiToolkit::SpriteSorting> Sorting;
    Engine::Handle<Engine::Transform> TableAnchor;
    Engine::Handle<Engine::Transform> CollectionAnchor;
    Engine::Vector2 CollectionShowOffset;
    Engine::Vector3 TargetRotation;

    // Shared by all hands, fixed by the first hand made in the process, in that moment's orientation.
    static float _horizontalOffsetFromCenter;
    static float _horizontalOffsetFromEdge;

    void AllowHandCardAnimations(std::optional<HeartsLogic::PlayerSeatType> seat) override;
    void UpdateHandLayout();
    void OnFooterHeightChanged(int height);

    // The views of the cards the game has in this seat's hand, in hand order.
    std::vector<CardView*> GetHandCards() const;
    // The views of the hearts and the queen of spades among the seat's collected cards.
    std::vector<CardView*> GetCollectedPointCards() const;
    // The world positions these cards take in this hand, in order: the layout's slots (with the cards'
    // weights and lifts), depth by the sorting.
    std::vector<Engine::Vector3> GetCardPositions(const std::vector<CardView*>& cards);

    const UiToolkit::AdjusterSwitchSpriteLayout::ModeData* AdjusterModeData() const {
        return adjusterModeData;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { UpdateHandLayout(); }

private:
    void AdjustTableAnchorPosition();
    void AdjustLayoutPosition();
    Tarrow::Delegate<void(int)> FooterListener();

    std::optional<float> _initialOffset;
    UiToolkit::AdjusterSwitchSpriteLayout::ModeData* adjusterModeData = nullptr;
};

}  // namespace Hearts
