#pragma once
// Insets of the simulator's device: the safe area the scene's SafeAreaTool simulates, on the current
// screen. A development aid: the factory does not choose it.

#include "Tarrow/Utilities/SafeArea/INotchProvider.h"
#include "Tarrow/Utilities/SafeArea/SafeAreaTool.h"
#include "engine/Handle.h"

namespace Engine {
class World;
}

namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders {

class EditorToolProvider final : public INotchProvider {
public:
    // Finds the world's tool now; without one the provider has nothing to answer (all 0).
    explicit EditorToolProvider(const Engine::World& world);

    bool IsInitialized() const { return static_cast<bool>(tool_); }

    float TopNotchHeight() const override;
    float BottomNotchHeight() const override;
    float LeftNotchWidth() const override;
    float RightNotchWidth() const override;

private:
    Engine::Handle<SafeArea::SafeAreaTool> tool_;
};

}  // namespace Tarrow::Utilities::DeviceNotchUtility::NotchProviders
