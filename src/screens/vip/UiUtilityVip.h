#pragma once
// The VIP screen of the utility sheet: one layout for a player with an active VIP plan and one for a
// player without. The hide action given to the last Show stays and runs on every hiding until the next
// Show replaces it.
#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Signal.h"
#include "screens/sheet/UiUtilityPanel.h"

namespace Hearts {

class UiUtilityVip : public UiUtilityPanel {
    ENGINE_TYPE_NAME("Hearts.UiUtilityVip")
public:
    // Raised on every hiding, after the hide action.
    Engine::Signal<> OnHide{"UiUtilityVip.OnHide"};
    Engine::Handle<Engine::GameObject> VipActive;
    Engine::Handle<Engine::GameObject> VipInactive;

    void Show(std::function<void()> onHide);
    void OnHidden() override;
    void RefreshUi();
    UiUtilityPanelType GetPanelType() const override { return UiUtilityPanelType::VipStatus; }
    bool HasHideAction() const { return static_cast<bool>(_onHide); }

protected:
    void OnEnable() override;
    // Plans are granted and expire without telling anyone: the layout follows them frame by frame.
    void Update() override;

private:
    static bool AnyPlanActive();

    std::function<void()> _onHide;
    bool shownActive_ = false;
};

}  // namespace Hearts
