#pragma once
// Moves the computer players' level after two games won or lost in a row by South. The seats take the
// level when they are made, so a change applies from the next game on.
#include "Tarrow/Framework/SingletonComponent.h"
#include "game/Events/IGameFinish.h"

namespace Hearts {

class GameDifficulty : public Tarrow::SingletonComponent<GameDifficulty>, public IGameFinish {
    ENGINE_TYPE_NAME("Hearts.GameDifficulty")
public:
    static constexpr int WinLossThreshold = 2;

    void OnGameFinish() override;
    void OnPlayerWin();
    void OnPlayerLose();
    void IncreaseDifficulty();
    void DecreaseDifficulty();

protected:
    void OnAwake() override;
    void OnDestruction() override;
};

}  // namespace Hearts
