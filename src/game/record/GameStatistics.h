#pragma once
// Counts South's hands and games into the record's statistics; written with the record's next save.
#include "engine/Component.h"
#include "game/Events/IGameFinish.h"
#include "game/Events/IRoundFinish.h"

namespace Hearts {

class GameStatistics : public Engine::Component, public IRoundFinish, public IGameFinish {
    ENGINE_TYPE_NAME("Hearts.GameStatistics")
public:
    void OnRoundFinish() override;
    void OnGameFinish() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Hearts
