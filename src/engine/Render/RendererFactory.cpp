/*
 * Chooses a back end sized to the device's screen and later keeps that size in step with the
 * device. Create does not return null: a window that fails to open is logged and replaced by the
 * renderer that draws nothing.
 */
#include "engine/Render/RendererFactory.h"

#include "engine/Render/NullRenderer.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Render/WindowRenderer.h"
#include "platform/LogSink.h"

namespace Engine {

std::unique_ptr<Renderer> RendererFactory::Create(RenderBackEnd backEnd,
                                                  const Platform::DeviceProfile& device,
                                                  const std::string& title) {
    const int width = device.ScreenWidth, height = device.ScreenHeight;
    switch (backEnd) {
        case RenderBackEnd::Window: {
            auto window = std::make_unique<WindowRenderer>(title, width, height);
            // On failure the break leads to the shared return at the end, and the unopened window
            // is destroyed with this scope.
            if (window->IsOpen()) return window;
            Platform::LogSink::Instance().Error("No window could be opened; nothing is shown");
            break;
        }
        case RenderBackEnd::Offscreen:
            return std::make_unique<OffscreenRenderer>(width, height);
        case RenderBackEnd::None:
            break;
    }
    return std::make_unique<NullRenderer>(width, height);
}

bool RendererFactory::FitToDevice(Renderer& renderer, const Platform::DeviceProfile& device) {
    // An unchanged size returns early, sparing the renderer a needless Resize; true tells the
    // caller one took place.
    if (renderer.Width() == device.ScreenWidth && renderer.Height() == device.ScreenHeight) return false;
    renderer.Resize(device.ScreenWidth, device.ScreenHeight);
    return true;
}

}  // namespace Engine
