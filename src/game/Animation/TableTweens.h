#pragma once
// The game scene's tweening library: card motions, turns, lifts and the animations' delayed calls all run
// on it, at the frame loop's tween step.
#include <memory>

#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/Tween/Tweener.h"

namespace Hearts {

class TableTweens : public Tarrow::SingletonComponent<TableTweens> {
    ENGINE_TYPE_NAME("Hearts.TableTweens")
public:
    // None outside a game scene.
    static Engine::Tweener* Get();
    Engine::Tweener& Tweens() { return *tweener; }

protected:
    void OnAwake() override;
    void OnDestruction() override;

private:
    std::unique_ptr<Engine::Tweener> tweener;
};

}  // namespace Hearts
