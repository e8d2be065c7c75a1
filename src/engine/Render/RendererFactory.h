#pragma once
// Picks the back end (the desktop player's choice; tests take offscreen or none) and keeps its target at
// the device profile's screen size, which is the only thing that turns or resizes the device.

#include <memory>
#include <string>

#include "engine/Render/Renderer.h"
#include "platform/DeviceProfile.h"

namespace Engine {

enum class RenderBackEnd { Window, Offscreen, None };

class RendererFactory {
public:
    // A window that cannot open (no display) gives the none back end, logged.
    static std::unique_ptr<Renderer> Create(RenderBackEnd backEnd, const Platform::DeviceProfile& device,
                                            const std::string& title = "Hearts");
    // Resizes the target when the device's screen changed; true when it did.
    static bool FitToDevice(Renderer& renderer, const Platform::DeviceProfile& device);
};

}  // namespace Engine
