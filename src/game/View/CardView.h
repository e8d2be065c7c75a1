#pragma once
// The one view of a card for the whole game scene. It never changes card; the table's animations move,
// turn, lift, enable and gray the same 52 views.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math/Vector3.h"
#include "engine/Tween/TweenHandle.h"
#include "engine/World/BoxCollider2D.h"
#include "engine/World/Sprite.h"
#include "engine/World/SpriteRenderer.h"
#include "game/Events/ISkinCardBackChange.h"
#include "game/Events/ISkinCardFaceChange.h"
#include "rules/Card.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"

namespace Hearts {

class CardView : public Engine::Component, public ISkinCardBackChange, public ISkinCardFaceChange {
    ENGINE_TYPE_NAME("Hearts.CardView")
public:
    // The hand layouts read the renderer of each laid-out child, so it sits on the card's own object;
    // turns act on that object.
    Engine::Handle<Engine::SpriteRenderer> Renderer;
    Engine::Handle<Engine::BoxCollider2D> Collider;
    Engine::Handle<UiToolkit::SpriteLayoutElement> LayoutElement;
    HeartsLogic::Card Data;
    bool IsHidden = true;
    bool IsGrayed = false;
    std::optional<Engine::Sprite> front;
    std::optional<Engine::Sprite> back;

    bool IsSelectable() const;
    void SetSelectable(bool selectable);
    int CardLayerOrder() const;
    void SetCardLayer(int order);

    // Sizes the card for the screen: a fifth of the width or so in portrait, by the banner in landscape.
    void Scale();
    // Set once, when the registry makes the view: it starts face down.
    void SetCard(HeartsLogic::Card card);
    // Turns to the angles over `time` (linear); the image follows the hidden flag after a tenth of it.
    void Rotate(Engine::Vector3 targetRotation, bool isHidden, float time);
    // The turn of a played card: a computer seat's card tilts to (x, angleY, angleZ) and back flat, each
    // over time / timeDivide on unscaled time; the face shows from time / timeDivide on.
    void RotatePlayFromHand(Engine::Vector3 targetRotation, bool isHidden, float time, bool isPlayerCard,
                            float timeDivide, float angleY, float angleZ);
    // Drops the per-place state before an animation lays the card out anew.
    void ResetView();
    // Face or back by the hidden flag; the face while the debug flip switch is on.
    void ShowVisibleImage();
    // A new theme shows at once where the card shows that side.
    void OnSkinCardBackChange() override;
    void OnSkinCardFaceChange() override;

    // A new motion of the card ends the running one, so a late completion cannot snap it back: moves
    // (with their arrival calls) and turns are claimed separately, each ending only its own kind.
    void EndMoves();
    void AddMove(Engine::TweenHandle move);
    // Lifted over the other cards for a flight (a play, a sweep to the pile), once the flight's move is
    // added (none when it arrived at once). The lift ends when the flight arrives, or with its move when a later motion takes the card
    // first: a killed flight never runs its arrival, and a card kept lifted would lie over its neighbours
    // in the next hand.
    void LiftForFlight(int raise);
    void EndLift();
    void EndTurns();
    // The running slide of the layout lift, ended by the next slide.
    Engine::TweenHandle LayoutOffsetTween;

protected:
    void Awake() override;
    void Start() override { Scale(); }
    void OnDestroy() override;

private:
    void TurnTo(Engine::Vector3 angles, float time, bool unscaled, std::function<void()> then);

    std::vector<Engine::TweenHandle> moves;
    std::vector<Engine::TweenHandle> turns;
    std::optional<int> unliftedLayer;
};

}  // namespace Hearts
