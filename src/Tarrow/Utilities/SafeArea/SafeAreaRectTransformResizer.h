#pragma once
// Fits a canvas's child rectangle to the device's safe area, and watches the screen: the first live
// resizer checks every frame for a new orientation, a new safe area (re-fitting every resizer in the same
// frame) and a new resolution, in that order.

#include <vector>

#include "Tarrow/Events/Event.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "platform/DeviceProfile.h"

namespace Tarrow::Utilities {

class SafeAreaRectTransformResizer final : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.Utilities.SafeAreaRectTransformResizer")

public:
    static constexpr const char* SafeAreaChildName = "SafeArea";

    // The rectangle to fit; when not set, the direct child named "SafeArea".
    Engine::Handle<Engine::Ui::RectTransform> safeAreaTransform;

    static Tarrow::Event<>& OnResolutionOrOrientationChanged();
    // The live resizers in creation order.
    static const std::vector<Engine::Handle<SafeAreaRectTransformResizer>>& Resizers();

    void ApplySafeArea();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void WatchScreen();

    Engine::Handle<Engine::Ui::Canvas> canvas_;
};

}  // namespace Tarrow::Utilities
