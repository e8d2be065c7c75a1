#pragma once
// The opt-out background shows only for users outside the opt-in countries.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Hearts {

class ConsentBackgroundsSelector : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.ConsentBackgroundsSelector")
public:
    Engine::Handle<Engine::GameObject> OptOutBackground;

protected:
    void Start() override;
};

}  // namespace Hearts
