#pragma once
// The medium rectangle as the game's panels hold it, with three shows that first place the unit: at screen
// pixels, at a pixel offset, or over a UI placeholder. Screen pixels here have their origin at the bottom
// left; the unit takes its y from the top.

#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IMrecUnit.h"
#include "Tarrow/Modules/Advertisement/Wrappers/ABannerAd.h"
#include "engine/Ui/Vec2.h"

namespace Engine::Ui {
class RectTransform;
}

namespace Tarrow::Modules::Advertisement::Wrappers {

class MrecAd : public ABannerAd {
public:
    static constexpr const char* ErrorFormat = "Error invoking `{0}` of mrec ad: {1}";

    MrecAd() : ABannerAd(ErrorFormat) {}

    QVAdType AdType() const override { return QVAdType::MediumRect; }
    // Points at `unit` (not owned; the mediation's) and follows the bans.
    void Initialize(Mediation::Api::AdUnits::IMrecUnit* unit);

    using ABannerAd::Show;
    // Without a loaded ad: false, and the wish stays as it was. The position stays set even when a ban
    // then keeps the ad hidden.
    bool Show(int x, int y, bool shouldTransposePivotToTopLeft);
    // Rounded to the nearest pixel, halves to the even one.
    bool Show(Engine::Ui::Vec2 offset, bool pivotOnTopLeft);
    // Over the placeholder's world position: screen pixels on an overlay canvas, else through the main
    // camera; truncated toward zero, the pivot on the top left.
    bool Show(const Engine::Ui::RectTransform& placeholder, bool isCanvasOverlay);

    Mediation::Api::AdUnits::IBannerUnit* BannerUnit() const override { return _mrecUnit; }
    Mediation::Api::AdUnits::IMrecUnit* MrecUnit() const { return _mrecUnit; }

private:
    Mediation::Api::AdUnits::IMrecUnit* _mrecUnit = nullptr;
};

}  // namespace Tarrow::Modules::Advertisement::Wrappers
