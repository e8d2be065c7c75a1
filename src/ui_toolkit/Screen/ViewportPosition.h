#pragma once
// Keeps its object at a viewport point of a camera (the main camera unless set): x and y follow the
// camera's world point for the viewport point, z is the point's own z.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math/Vector3.h"
#include "engine/World/Camera.h"

namespace UiToolkit {

class ViewportPosition : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.ViewportPosition")

public:
    Engine::Handle<Engine::Camera> Cam;
    Engine::Vector3 ViewportPos{};

protected:
    void Start() override;
    void Update() override;

private:
    void Place();
};

}  // namespace UiToolkit
