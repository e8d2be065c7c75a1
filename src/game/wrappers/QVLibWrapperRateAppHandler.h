#pragma once
// Lets the queued prompts (rating, notification permission, update completion) appear: each showing of
// the end-of-round panel runs the library's user-distraction queue once. A prompt that throws is logged
// as handled and the round end goes on; its entry stays queued for the next panel.

#include "engine/Component.h"
#include "game/Events/IEndRoundPanelShow.h"

namespace Hearts {

class QVLibWrapperRateAppHandler : public Engine::Component, public IEndRoundPanelShow {
    ENGINE_TYPE_NAME("QVLibWrapperRateAppHandler")
public:
    void OnEndRoundPanelShow(bool visible) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Hearts
