#pragma once
// The first scene: the terms consent (or the splash once given), then the library start, the game
// record, and the game scene.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class ConsentProvider : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.ConsentProvider")
public:
    Engine::Handle<Engine::GameObject> ConsentContent;
    Engine::Handle<Engine::GameObject> SplashContent;

    Engine::Routine InitializeTarrowAndLoadGame();
    void OnTermsAccepted();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowSplash(bool splash);
    bool subscribed = false;
};

}  // namespace Hearts
