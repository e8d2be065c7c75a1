#pragma once
// The US do-not-sell switch over the targeted-ads consent: on means withdrawn. Back from it while the
// consent is not given also leaves the screen below it (the sheet does that).
#include "engine/Handle.h"
#include "engine/Ui/Toggle.h"
#include "screens/sheet/UiUtilityPanel.h"
#include "ui_toolkit/Widgets/UiToggleAnimation.h"

namespace Hearts {

class UiUtilityAcceptSellPersonalDataUS : public UiUtilityPanel {
    ENGINE_TYPE_NAME("Hearts.UiUtilityAcceptSellPersonalDataUS")
public:
    Engine::Handle<Engine::Ui::Toggle> DontSellMyData;
    Engine::Handle<UiToolkit::UiToggleAnimation> ToggleAnimation;

    UiUtilityPanelType GetPanelType() const override { return UiUtilityPanelType::SellDataConsent; }
    void OnShown() override;
    void SetConsent(bool setTo);
    bool ConsentGivenAtShowing() const { return m_ConsentGivenCCPA; }

protected:
    void Awake() override;

private:
    bool m_ConsentGivenCCPA = false;
};

}  // namespace Hearts
