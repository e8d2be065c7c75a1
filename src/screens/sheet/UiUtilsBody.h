#pragma once
// One screen of the utility sheet: its header title and control, the content the sheet slides, and the
// notifications the sheet sends as it shows and hides it.
#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Signal.h"
#include "engine/Ui/RectTransform.h"
#include "screens/sheet/UtilsHeaderControlType.h"
#include "ui_toolkit/Widgets/UiActivityIndicator.h"

namespace Hearts {

class UiUtilsBody : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiUtilsBody")
public:
    Tarrow::LocalizationString Title;
    UtilsHeaderControlType ControlType = UtilsHeaderControlType::Button;
    // An empty key means no header button.
    Tarrow::LocalizationString Control;
    Engine::Handle<Engine::Ui::RectTransform> BodyContent;
    bool IsShown = false;
    Engine::Handle<UiToolkit::UiActivityIndicator> Indicator;
    // The header control, pressed while this screen is on top.
    Engine::Signal<> OnControlPress{"UiUtilsBody.OnControlPress"};

    bool HasFinishedShowing() const { return m_OnFinishedShowing; }
    // A button form with no text leaves the first screen without a way out but Back.
    bool HasTextControl() const {
        return ControlType == UtilsHeaderControlType::Button && !Control.LocalizationId.empty();
    }

    virtual void OnShown();
    virtual void OnFinishShowing();
    virtual void OnHidden();

protected:
    bool m_OnFinishedShowing = false;
};

}  // namespace Hearts
