#pragma once
// Passes every round start and end on to the library's event hub, where engagement rules count rounds.
#include "engine/Component.h"
#include "game/Events/IRoundFinish.h"
#include "game/Events/IRoundStart.h"

namespace Hearts {

class CustomEventsHandler : public Engine::Component, public IRoundStart, public IRoundFinish {
    ENGINE_TYPE_NAME("Hearts.CustomEventsHandler")
public:
    void OnRoundStart() override;
    void OnRoundFinish() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Hearts
