/*
 * Derives the four insets from the simulated safe area of a tool found once, at construction. Left
 * and bottom are the area's own offsets; right and top are what remains of the screen.
 */
#include "Tarrow/Utilities/SafeArea/EditorToolProvider.h"

#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"
#include "engine/World.h"

namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders {

EditorToolProvider::EditorToolProvider(const Engine::World& world) {
    const auto tools = world.FindObjectsOfType<SafeArea::SafeAreaTool>();
    // With several tools, the first one returned is used.
    if (!tools.empty()) tool_ = tools.front();
}

float EditorToolProvider::TopNotchHeight() const {
    const auto* tool = tool_.Get();
    if (!tool) return 0;
    const auto& safe = tool->SimulatedSafeArea();
    // On a screen 2400 high, an area at y 60 with height 2240 leaves 100 at the top.
    return static_cast<float>(DeviceScreen::Height()) - safe.height - safe.y;
}

float EditorToolProvider::BottomNotchHeight() const {
    const auto* tool = tool_.Get();
    return tool ? tool->SimulatedSafeArea().y : 0;
}

float EditorToolProvider::LeftNotchWidth() const {
    const auto* tool = tool_.Get();
    return tool ? tool->SimulatedSafeArea().x : 0;
}

float EditorToolProvider::RightNotchWidth() const {
    const auto* tool = tool_.Get();
    if (!tool) return 0;
    const auto& safe = tool->SimulatedSafeArea();
    return static_cast<float>(DeviceScreen::Width()) - safe.width - safe.x;
}

}  // namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders
