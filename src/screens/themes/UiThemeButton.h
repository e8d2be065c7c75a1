#pragma once
// The table's button that opens the themes screen; off until the coin store is ready, since the screen's
// offer comes from its price list.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "ui_toolkit/Widgets/UiActivityIndicator.h"

namespace Hearts {

class UiUtilityThemes;

class UiThemeButton : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiThemeButton")
public:
    Engine::Handle<Engine::Ui::Button> Btn;
    Engine::Handle<UiUtilityThemes> Themes;
    Engine::Handle<UiToolkit::UiActivityIndicator> Indicator;  // optional

    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Hearts
