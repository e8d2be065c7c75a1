/*
 * Shows the notch facts and toggles a world object that draws the safe area. The handle to that
 * object is the only state: whether it holds an object decides if a press destroys or creates one.
 */
#include "Tarrow/DebugMenu/Pages/SafeAreaPage.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Utilities/SafeArea/DeviceNotchUtility.h"
#include "Tarrow/Utilities/SafeArea/SafeAreaObjectVisualizer.h"
#include "engine/World.h"

namespace Tarrow::Modules::DebugMenuSystem {

namespace {
const DebugMenu::DebugPageRegistrar<SafeAreaPage> registrar;
}

void SafeAreaPage::Start() {
    AddLongText("Notch Utility", [] { return Utilities::DeviceNotchUtility::DeviceNotchUtility::DebugString(); });
    AddButton("Toggle Safe Area", Bind("ToggleSafeArea", [this] { ToggleSafeArea(); }));
}

void SafeAreaPage::ToggleSafeArea() {
    if (auto* shown = _objectVisualizer.Get()) {
        GetWorld().Destroy(*shown);
        // Cleared at once, so the next press takes the creating branch whenever the destruction
        // itself completes.
        _objectVisualizer = nullptr;
        return;
    }
    auto& object = GetWorld().CreateObject("SafeAreaObjectVisualizer");
    object.AddComponent<Utilities::SafeArea::SafeAreaObjectVisualizer>();
    _objectVisualizer = &object;
}

}  // namespace Tarrow::Modules::DebugMenuSystem
