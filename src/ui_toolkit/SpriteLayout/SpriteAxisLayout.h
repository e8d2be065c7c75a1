#pragma once
// Lines up the children along one axis of the main camera's view. Each child's slot follows the weights
// of the children before it; a row too long for its span is squeezed; while the update window is open the
// children glide towards their slots every frame. Slots returned by GetPositions live in an array shared
// by every layout: use or copy them before the next computation.

#include <optional>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/RoutineHandle.h"
#include "ui_toolkit/SpriteLayout/SpriteLayout.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutAlignment.h"
#include "ui_toolkit/SpriteLayout/SpriteWorldContainer.h"

namespace UiToolkit {

class SpriteAxisLayout : public SpriteLayout {
public:
    static constexpr float kCreationWindowSeconds = 3;
    // World units per second per unit of LerpSpeed.
    static constexpr float kSpeedFactor = 0.55f;

    float Size = 5;
    bool IsAnchoredSize = false;
    float AnchorSizeMin = 0;
    float AnchorSizeMax = 1;
    float Anchor = 0.5f;
    float NormalAnchor = 0.5f;
    SpriteLayoutAlignment SizeAlignment = SpriteLayoutAlignment::Center;
    float Pivot = 0.5f;
    float Offset = 0;
    float NormalOffset = 0;
    SpriteLayoutAlignment ContentAlignment = SpriteLayoutAlignment::Center;
    bool ApplyElementOffset = true;
    bool UseMaximumFreeSpace = false;
    float LerpSpeed = 10;

    // Makes the objects (those with a sprite renderer) the layout's items and returns their slots.
    const std::vector<Engine::Vector2>& GetPositions(const std::vector<Engine::GameObject*>& objects);
    const std::vector<Engine::Vector2>& GetPositions(const std::vector<Item>& items);
    const std::vector<Engine::Vector2>& GetPositions() { return GetPositions(items_); }

    // Lets the children glide to their slots for this long; a new call replaces the running window.
    void AllowLayoutUpdateForSomeTime(float seconds);
    bool IsLayoutUpdateAllowed() const { return updateAllowed_; }

    std::optional<float> SpriteSize() const;
    std::optional<float> SpriteNormalSize() const;
    Engine::Vector3 SpriteScale() const;

    float NormalStartPos() const;
    float NormalEndPos() const;

    void GetLayoutEdge(Engine::Vector2& min, Engine::Vector2& max) const;
    // The line through the children's centres; false (and the plain line) without items.
    bool GetLayoutEdgeWithContentPivot(Engine::Vector2& min, Engine::Vector2& max) const;
    Engine::Vector2 GetCentrePoint() const;
    Engine::Vector2 GetCentrePointOfContentPivot() const;
    float GetLayoutSize() const;

    // Cross-axis extent, main-axis extent, a sprite's size across and along the row.
    virtual float WorldMin() const = 0;
    virtual float WorldMax() const = 0;
    virtual float WorldNormalMin() const = 0;
    virtual float WorldNormalMax() const = 0;
    virtual float GetSpriteSize(const Engine::SpriteRenderer& sprite) const = 0;
    virtual float GetSpriteNormalSize(const Engine::SpriteRenderer& sprite) const = 0;
    // (cross, main) -> world (x, y)
    virtual Engine::Vector2 ConvertToSpritePosition(float position, float normalPosition) const = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Routine DisableAfterDelay(float seconds);
    void FillContainer(const Item& first);
    static float FirstScaleY(const Item& item);
    void MoveTowardsSlots();

    SpriteWorldContainer container_;
    Engine::RoutineHandle timer_;
    bool updateAllowed_ = false;
};

}  // namespace UiToolkit
