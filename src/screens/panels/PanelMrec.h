#pragma once
// Puts the medium rectangle over a panel's slot. The panels' canvases draw over the screen, where a
// rectangle's world position already is its screen pixel: read through the main camera it would land the
// unit far off screen, so the canvas's own mode decides.

#include "Tarrow/Modules/Advertisement/Wrappers/MrecAd.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"

namespace Hearts {

class PanelMrec {
public:
    static bool ShowOver(Tarrow::Modules::Advertisement::Wrappers::MrecAd& mrec,
                         const Engine::Ui::RectTransform& placeholder) {
        const Engine::Ui::Canvas* canvas = placeholder.GetCanvas();
        const bool overlay = !canvas || canvas->RootCanvas().Mode() == Engine::Ui::RenderMode::ScreenSpaceOverlay;
        return mrec.Show(placeholder, overlay);
    }
};

}  // namespace Hearts
