#pragma once
// Runs every play-tester job one second after its scene starts, and opens the tester's panel.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Hearts {

class PlayTesterRunner : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.PlayTesterRunner")

public:
    static constexpr double StartDelaySeconds = 1.0;

protected:
    void Start() override;

private:
    Engine::Routine RunAfterDelay();
};

}  // namespace Hearts
