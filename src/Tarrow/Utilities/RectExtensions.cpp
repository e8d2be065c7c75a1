/*
 * Splits a rectangle's outline into four thin boxes and sends them to the registered drawer.
 */
#include "Tarrow/Utilities/RectExtensions.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Utilities/IGuiBoxDrawer.h"
#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"

namespace Tarrow {

std::array<Engine::Ui::Rect, 4> RectExtensions::OutlineBoxes(const Engine::Ui::Rect& rect, float lineThickness,
                                                             float screenHeight) {
    // Flips y: on a screen 1000 high, a rectangle at y 100 with height 200 gets top 700.
    const float top = screenHeight - (rect.y + rect.height);
    const float t = lineThickness;
    // The side boxes take the full height and the others the full width, so each corner is covered
    // twice.
    return {{
        {rect.x, top, t, rect.height},
        {rect.x + rect.width - t, top, t, rect.height},
        {rect.x, top + rect.height - t, rect.width, t},
        {rect.x, top, rect.width, t},
    }};
}

void RectExtensions::OutlineRect(const Engine::Ui::Rect& rect, const Color& color, float lineThickness) {
    const auto& drawer = ServiceLocator<IGuiBoxDrawer>::Instance();
    if (!drawer) return;
    for (const auto& box : OutlineBoxes(rect, lineThickness, static_cast<float>(Utilities::DeviceScreen::Height())))
        drawer->DrawBox(box, color);
}

}  // namespace Tarrow
