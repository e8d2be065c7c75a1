#pragma once
// Fits stretched screen content between the top notch and the bottom insets, optionally also above the
// footer banner; re-fits whenever the footer height changes while enabled.

#include "Tarrow/Events/Delegate.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/RectTransform.h"

namespace Hearts::Ui {

class StretchedRectNotchDisplacer final : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.Ui.StretchedRectNotchDisplacer")

public:
    Engine::Handle<Engine::Ui::RectTransform> content;
    bool compensateForTopNotch = true;
    bool compensateForBottomNotch = true;
    bool compensateForFooter = false;
    bool shouldRunOnStart = false;

    void CompensateForNotches();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Tarrow::Delegate<void(int)> FooterListener();
};

}  // namespace Hearts::Ui
