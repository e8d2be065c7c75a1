#pragma once
// The game scene's tweening: one tweener on the world's tween step, living as long as the scene. Table
// animations reach it through Instance(); without a scene there is none.
#include <memory>

#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/Tween/Tweener.h"

namespace Hearts {

class GameTweens : public Tarrow::SingletonComponent<GameTweens> {
    ENGINE_TYPE_NAME("Hearts.GameTweens")
public:
    Engine::Tweener& Tweens() { return *tweener; }

protected:
    void OnAwake() override;
    void OnDestruction() override;

private:
    std::unique_ptr<Engine::Tweener> tweener;
};

}  // namespace Hearts
