#pragma once

#include "engine/Component.h"

namespace UiToolkit {

// Keeps its rectangle's height at its width / Aspect (anchors kept), when enabled and every frame.
class UiKeepAspect : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiKeepAspect")

public:
    float Aspect = 1;

    // What the editor does on reset: the aspect of the rectangle as it stands.
    void Reset();
    void UpdateSize();

protected:
    void OnEnable() override { UpdateSize(); }
    void Update() override { UpdateSize(); }
};

}  // namespace UiToolkit
