#pragma once
// Plays one looping motion on its object while it is enabled: the clip gets the object and the seconds
// since the animator was last enabled, every frame. Scene data builds it disabled and something enables it.
#include <functional>

#include "engine/Component.h"

namespace Engine {

class Animator : public Component {
    ENGINE_TYPE_NAME("Engine.Animator")
public:
    std::function<void(GameObject&, double seconds)> Clip;

    double PlayedSeconds() const { return seconds_; }

protected:
    void OnEnable() override { seconds_ = 0; }
    void Update() override;

private:
    double seconds_ = 0;
};

}  // namespace Engine
