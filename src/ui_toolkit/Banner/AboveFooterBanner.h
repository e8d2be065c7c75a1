#pragma once
// Keeps a bottom-anchored rectangle clear of the footer banner: while the ad module has a footer that
// the permissions allow, the rectangle keeps its own distance above the footer room's top edge, as South's
// hand is raised by the same room; otherwise it keeps that distance from the screen's bottom. The banner
// is drawn over everything at the screen's bottom edge, so what lies under it could not be pressed.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/RectTransform.h"

namespace UiToolkit {

class AboveFooterBanner : public Engine::Component {
    ENGINE_TYPE_NAME("UiToolkit.AboveFooterBanner")

public:
    // The rectangle's distance from the bottom without a footer, in canvas units.
    float Bottom = 0;
    // The canvas whose units the distance is in.
    Engine::Handle<Engine::Ui::RectTransform> CanvasRectTransform;

    // The distance now, in canvas units.
    float CurrentBottom() const;

protected:
    void Update() override;
};

}  // namespace UiToolkit
