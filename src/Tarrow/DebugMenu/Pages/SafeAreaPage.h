#pragma once
// "Safe Area": the notch facts and a switch for the safe-area drawing.

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "engine/Handle.h"

namespace Tarrow::Modules::DebugMenuSystem {

class SafeAreaPage : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.DebugMenuSystem.SafeAreaPage")

public:
    std::string GetPageTitle() const override { return "Safe Area"; }
    void ToggleSafeArea();
    Engine::GameObject* Visualizer() const { return _objectVisualizer.Get(); }

protected:
    void Start() override;

private:
    Engine::Handle<Engine::GameObject> _objectVisualizer;
};

}  // namespace Tarrow::Modules::DebugMenuSystem
