#pragma once
// Terms and privacy links and the targeted-ads switch. Switching on gives the consent at once; switching
// off asks first, and the switch stays on until the answer withdraws the consent.
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Ui/Button.h"
#include "screens/sheet/UiUtilityPanel.h"
#include "ui_toolkit/Widgets/UiToggleAnimation.h"

namespace Hearts::Ui {

class UiUtilityLegal : public UiUtilityPanel {
    ENGINE_TYPE_NAME("Hearts.Ui.UiUtilityLegal")
public:
    Engine::Handle<Engine::Ui::Button> _termsButton;
    Engine::Handle<Engine::Ui::Button> _policyButton;
    Engine::Handle<UiToolkit::UiToggleAnimation> _targetedAdsToggle;

    UiUtilityPanelType GetPanelType() const override { return UiUtilityPanelType::Policy; }
    void OnShown() override;
    void TargetedAdsValueChanged(bool value);

protected:
    void Awake() override;

private:
    void SetSwitch(bool on);
    // Stops a running slide and slides to `on`.
    void SlideSwitch(bool on);
    Engine::Routine SwitchBackOn();
};

}  // namespace Hearts::Ui
