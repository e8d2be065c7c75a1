/*
 * Computes a slot for each item from the weights, the first child's sprite size and the span on
 * the view, then moves the sprites there at a limited speed. GetPositions gathers the weights,
 * fills container_, lets SpriteLayoutUtility compute the slots and adds the offsets;
 * MoveTowardsSlots repeats this on each update while updateAllowed_ is set. The subclass supplies
 * the view edges, the sprite sizes and the conversion to world coordinates, so the code here stays
 * free of x and y. Awake must run first, since it hands the container that conversion.
 */
#include "ui_toolkit/SpriteLayout/SpriteAxisLayout.h"

#include <cmath>

#include "Tarrow/Logging/Debug.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/World/Transform.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutUtility.h"
#include "ui_toolkit/SpriteLayout/SpriteTransformHelper.h"
#include "ui_toolkit/SpriteLayout/UnassignedReferenceException.h"

namespace UiToolkit {

namespace {

// Gives callers a reference that outlives the call without touching the shared slot array.
const std::vector<Engine::Vector2>& Empty() {
    static const std::vector<Engine::Vector2> empty;
    return empty;
}

}  // namespace

void SpriteAxisLayout::Awake() {
    SpriteLayout::Awake();
    // FillContainer rewrites the other inputs for each computation but never this function.
    container_.ConvertToWorldPosition = [this](float position, float normalPosition) {
        return ConvertToSpritePosition(position, normalPosition);
    };
    AllowLayoutUpdateForSomeTime(kCreationWindowSeconds);
}

const std::vector<Engine::Vector2>& SpriteAxisLayout::GetPositions(
    const std::vector<Engine::GameObject*>& objects) {
    // This replaces the items that later updates move, and CreateItems switches off the objects'
    // own SpriteTransform.
    items_ = CreateItems(objects);
    return GetPositions(items_);
}

const std::vector<Engine::Vector2>& SpriteAxisLayout::GetPositions(const std::vector<Item>& items) {
    if (items.empty()) return Empty();
    std::vector<float>& weights = GetWeights(items);
    FillContainer(items.front());
    // The shared result array, finished in place.
    std::vector<Engine::Vector2>& slots = SpriteLayoutUtility::GetPositions(weights, container_);
    // Offset is a displacement, not a point: the conversion only puts it on the cross axis, so in
    // a horizontal row it becomes (0, Offset).
    const Engine::Vector2 crossOffset = ConvertToSpritePosition(Offset, 0);
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i] = slots[i] + crossOffset;
        // Relies on the slots having the order of the items, one for each.
        const SpriteLayoutElement* element = items[i].Element.Get();
        if (ApplyElementOffset && element) slots[i] = slots[i] + element->Offset;
    }
    return slots;
}

// Takes the local scale, so a scaled parent does not count; a missing renderer or transform leaves
// sizes unscaled.
float SpriteAxisLayout::FirstScaleY(const Item& item) {
    const Engine::SpriteRenderer* renderer = item.Sprite.Get();
    if (!renderer) return 1;
    const auto* transform = renderer->Owner().GetComponent<Engine::Transform>();
    return transform ? transform->LocalScale().y : 1;
}

// The first item's sprite sets the element size for the whole row, so children of other sizes are
// still spaced by it. Its renderer must be alive, while later items may be gone.
void SpriteAxisLayout::FillContainer(const Item& first) {
    const Engine::SpriteRenderer* renderer = first.Sprite.Get();
    if (!renderer)
        throw UnassignedReferenceException("A laid-out child of '" + Owner().Name() + "' is gone.");
    SpriteTransformHelper::GetSprite(*renderer);
    // The vertical scale stands for both sizes, also along a horizontal row.
    const float scale = FirstScaleY(first);
    container_.ElementSize = scale * GetSpriteSize(*renderer);
    container_.ElementNormalSize = scale * GetSpriteNormalSize(*renderer);
    container_.Anchor = Anchor;
    container_.ContentPivot = Pivot;
    // The edges are read anew each time, so the slots follow a camera or screen change.
    container_.WorldMin = WorldMin();
    container_.WorldMax = WorldMax();
    container_.NormalStartPos = NormalStartPos();
    container_.NormalEndPos = NormalEndPos();
    container_.ContentNormalAlignment = ContentAlignment;
    container_.UseMaximumFreeSpace = UseMaximumFreeSpace;
}

void SpriteAxisLayout::AllowLayoutUpdateForSomeTime(float seconds) {
    updateAllowed_ = true;
    // The old timer must stop first, or it would close the new window early: with 3 seconds asked
    // at 0 and again at 2, the window would shut at 3 instead of 5.
    if (timer_) StopRoutine(timer_);
    timer_ = StartRoutine(DisableAfterDelay(seconds));
}

Engine::Routine SpriteAxisLayout::DisableAfterDelay(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    updateAllowed_ = false;
}

void SpriteAxisLayout::Update() {
    if (updateAllowed_) MoveTowardsSlots();
}

void SpriteAxisLayout::MoveTowardsSlots() {
    if (items_.empty()) return;
    const auto& slots = GetPositions(items_);
    // With LerpSpeed 10 the speed is 10 * 0.55 = 5.5 units per second, so a frame of 0.02 seconds
    // allows 0.11 units.
    const float maxStep = static_cast<float>(GetWorld().GetTime().DeltaTime()) * LerpSpeed * kSpeedFactor;
    for (size_t i = 0; i < items_.size() && i < slots.size(); ++i) {
        Engine::SpriteRenderer* renderer = items_[i].Sprite.Get();
        if (!renderer) continue;
        const Engine::Vector2 current = SpriteTransformHelper::GetPosition(*renderer);
        const Engine::Vector2 toSlot = slots[i] - current;
        const float distance = toSlot.Length();
        // Within one step the sprite lands exactly on its slot instead of overshooting. As long as
        // LerpSpeed is not negative, this also catches distance 0 before the division.
        const Engine::Vector2 next = distance <= maxStep ? slots[i] : current + toSlot * (maxStep / distance);
        SpriteTransformHelper::ApplyPosition(*renderer, next);
    }
}

std::optional<float> SpriteAxisLayout::SpriteSize() const {
    if (items_.empty() || !items_.front().Sprite) return std::nullopt;
    // Comes without the vertical scale that FillContainer multiplies in.
    return GetSpriteSize(*items_.front().Sprite.Get());
}

std::optional<float> SpriteAxisLayout::SpriteNormalSize() const {
    if (items_.empty() || !items_.front().Sprite) return std::nullopt;
    return GetSpriteNormalSize(*items_.front().Sprite.Get());
}

Engine::Vector3 SpriteAxisLayout::SpriteScale() const {
    if (items_.empty()) return Engine::Vector3::One();
    const SpriteLayoutElement* element = items_.front().Element.Get();
    // An empty handle means the child never had the component or has lost it since.
    if (!element) {
        Tarrow::Debug::LogError("The first child of the sprite layout has no SpriteLayoutElement", Owner());
        return Engine::Vector3::One();
    }
    return Engine::Transform::Of(element->Owner()).LossyScale();
}

float SpriteAxisLayout::NormalStartPos() const {
    const float min = WorldNormalMin(), max = WorldNormalMax();
    if (IsAnchoredSize) return SpriteTransformHelper::AnchoredPos(AnchorSizeMin, min, max) + NormalOffset;
    const float anchor = SpriteTransformHelper::AnchoredPos(NormalAnchor, min, max);
    switch (SizeAlignment) {
        case SpriteLayoutAlignment::Left:
            return anchor - Size + NormalOffset;
        case SpriteLayoutAlignment::Center:
            return anchor - Size / 2 + NormalOffset;
        case SpriteLayoutAlignment::Right:
            break;
    }
    return anchor + NormalOffset;
}

// Mirrors NormalStartPos; the cases of the two must change together, or the span no longer
// measures Size.
float SpriteAxisLayout::NormalEndPos() const {
    const float min = WorldNormalMin(), max = WorldNormalMax();
    if (IsAnchoredSize) return SpriteTransformHelper::AnchoredPos(AnchorSizeMax, min, max) + NormalOffset;
    const float anchor = SpriteTransformHelper::AnchoredPos(NormalAnchor, min, max);
    switch (SizeAlignment) {
        case SpriteLayoutAlignment::Left:
            break;
        case SpriteLayoutAlignment::Center:
            return anchor + Size / 2 + NormalOffset;
        case SpriteLayoutAlignment::Right:
            return anchor + Size + NormalOffset;
    }
    return anchor + NormalOffset;
}

// Both ends share one cross position, so the line runs along the row; Offset and Pivot are not in
// it.
void SpriteAxisLayout::GetLayoutEdge(Engine::Vector2& min, Engine::Vector2& max) const {
    const float cross = SpriteTransformHelper::AnchoredPos(Anchor, WorldMin(), WorldMax());
    min = ConvertToSpritePosition(cross, NormalStartPos());
    max = ConvertToSpritePosition(cross, NormalEndPos());
}

bool SpriteAxisLayout::GetLayoutEdgeWithContentPivot(Engine::Vector2& min, Engine::Vector2& max) const {
    if (items_.empty() || !items_.front().Sprite) {
        GetLayoutEdge(min, max);
        return false;
    }
    const float s = FirstScaleY(items_.front()) * GetSpriteSize(*items_.front().Sprite.Get());
    // Pivot moves the line by up to half a sprite: with s = 2, Pivot 0 gives -1, 0.5 gives 0 and 1
    // gives +1. Values outside 0 to 1 count as the nearer end.
    const float cross = Offset + (-s / 2 + SpriteTransformHelper::Clamp01(Pivot) * s) +
                        SpriteTransformHelper::AnchoredPos(Anchor, WorldMin(), WorldMax());
    min = ConvertToSpritePosition(cross, NormalStartPos());
    max = ConvertToSpritePosition(cross, NormalEndPos());
    return true;
}

Engine::Vector2 SpriteAxisLayout::GetCentrePoint() const {
    Engine::Vector2 min, max;
    GetLayoutEdge(min, max);
    return (min + max) * 0.5f;
}

Engine::Vector2 SpriteAxisLayout::GetCentrePointOfContentPivot() const {
    Engine::Vector2 min, max;
    // The result can be ignored because min and max are filled in either way.
    GetLayoutEdgeWithContentPivot(min, max);
    return (min + max) * 0.5f;
}

float SpriteAxisLayout::GetLayoutSize() const {
    Engine::Vector2 min, max;
    GetLayoutEdge(min, max);
    return (max - min).Length();
}

}  // namespace UiToolkit
