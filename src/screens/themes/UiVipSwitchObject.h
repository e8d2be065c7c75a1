#pragma once
// Shows one of two objects by whether the player has an active VIP plan, following the VIP service while
// enabled.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Hearts {

class UiVipSwitchObject : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiVipSwitchObject")
public:
    Engine::Handle<Engine::GameObject> Vip;      // optional
    Engine::Handle<Engine::GameObject> Regular;  // optional

    void UpdateView();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Hearts
