#pragma once
// Puts the medium rectangle on a panel's slot: centred on it, its lower edge on the slot's lower edge. A
// slot sized to the ad is covered exactly; a smaller one (the end-of-round board's strip above its
// buttons) has the ad standing on it, so the buttons under the slot stay free. The unit takes every press
// on its rectangle, so an ad hung from the slot's pivot would cover Continue.

#include <algorithm>
#include <cmath>

#include "Tarrow/Modules/Advertisement/Wrappers/MrecAd.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"

namespace Hearts {

class PanelMrec {
public:
    static bool ShowOver(Tarrow::Modules::Advertisement::Wrappers::MrecAd& mrec,
                         const Engine::Ui::RectTransform& slot) {
        const Engine::Ui::Canvas* canvas = slot.GetCanvas();
        if (!canvas) return mrec.Show(slot, true);
        const Engine::Ui::Canvas& root = canvas->RootCanvas();
        const auto corners = slot.CanvasCorners();
        const Engine::Ui::Vec2 a = root.CanvasToScreen(corners[0]);
        const Engine::Ui::Vec2 b = root.CanvasToScreen(corners[2]);
        const auto size = mrec.SizeInPixels();
        // The ad's middle, in screen pixels from the bottom left; the unit moves its top-left corner there
        // from the middle it is given.
        const float middleX = (a.x + b.x) / 2;
        const float middleY = std::min(a.y, b.y) + size.Height / 2;
        return mrec.Show(static_cast<int>(std::lround(middleX)), static_cast<int>(std::lround(middleY)), true);
    }
};

}  // namespace Hearts
