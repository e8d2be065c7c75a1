#pragma once

#include "engine/Handle.h"
#include "engine/Ui/RectTransform.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchRectTransformAPos.h"

namespace UiToolkit {

// The anchored position by orientation and by whether the footer banner shows; with the footer modifier
// on, the banner's height (in canvas units) scaled by FooterBannerModifier is added while ads show.
class AdjusterSwitchRectTransformAPosWithBanner : public AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.AdjusterSwitchRectTransformAPosWithBanner")

public:
    using ModeData = AdjusterSwitchRectTransformAPos::ModeData;

    ModeData InLandscape;
    ModeData InPortrait;
    ModeData InLandscapeWithBanner;
    ModeData InPortraitWithBanner;
    bool UseFooterBannerModifier = false;
    Engine::Ui::Vec2 FooterBannerModifier{};
    Engine::Handle<Engine::Ui::RectTransform> CanvasRectTransform;

    void UpdateData() override;
};

}  // namespace UiToolkit
