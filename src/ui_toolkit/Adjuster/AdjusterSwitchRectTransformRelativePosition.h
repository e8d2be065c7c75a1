#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "engine/Handle.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Ui/RectTransform.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"
#include "ui_toolkit/SpriteLayout/SpriteAxisLayout.h"

namespace Hearts::Common::AdjusterSystem {

// Places its rectangle beside a card hand: the attachment point names the rectangle's side that faces
// the hand, at offsetPixels from the hand's edge.
class AdjusterSwitchRectTransformRelativePosition : public UiToolkit::AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.Common.AdjusterSystem.AdjusterSwitchRectTransformRelativePosition")

public:
    enum class Positions { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    Engine::Handle<UiToolkit::SpriteAxisLayout> spriteAxisLayout;
    float offsetPixels = 0;
    Positions attachmentPoint = Positions::Top;

    float OffsetInUnits = 0;
    float OriginalOffsetInUnits = 0;
    float PixelToUnitsModifier = 0;

    void UpdateData() override;
    void ForceRecalculate() { ComputeCorners(); }
    Engine::Ui::Vec2 HalfSize() const { return halfSize_; }

    // Each pass moves the last element to the front; rotation <= 0 changes nothing.
    template <class T, size_t N>
    static void RotateArray(std::array<T, N>& array, int rotation) {
        for (int pass = 0; pass < rotation; ++pass)
            for (size_t i = 1; i < N; ++i) std::swap(array[0], array[i]);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    void ComputeCorners();
    void ReadHand();

    Engine::Handle<Engine::Ui::RectTransform> rectTransform_;
    Engine::Handle<Engine::Ui::RectTransform> parentRectTransform_;
    Engine::Ui::Vec2 halfSize_{};
    Engine::Vector2 handCentre_{};
    float halfHandSize_ = 0;
    std::array<Engine::Vector3, 4> corners_{};
};

}  // namespace Hearts::Common::AdjusterSystem
