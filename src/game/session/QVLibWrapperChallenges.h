#pragma once
// Deals a new game as soon as the end-of-game panel shows; the panel's own play-again deals once more.
#include "engine/Component.h"
#include "game/Events/IEndGamePanelShow.h"

namespace Hearts {

class QVLibWrapperChallenges : public Engine::Component, public IEndGamePanelShow {
    ENGINE_TYPE_NAME("Hearts.QVLibWrapperChallenges")
public:
    void OnEndGamePanelShow(bool visible) override;
    void OnChallengeStart();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Hearts
