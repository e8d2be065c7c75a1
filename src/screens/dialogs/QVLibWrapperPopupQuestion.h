#pragma once
// A localized two-button question set up on a scene object; OnOk is raised when the positive button is
// pressed, and the other button only closes it.
#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/Component.h"
#include "engine/Signal.h"

namespace Hearts {

class QVLibWrapperPopupQuestion : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.QVLibWrapperPopupQuestion")
public:
    Tarrow::LocalizationString Title;
    Tarrow::LocalizationString Message;
    Tarrow::LocalizationString Ok{"misc_ok"};
    Tarrow::LocalizationString Cancel{"button_cancel"};
    Engine::Signal<> OnOk{"QVLibWrapperPopupQuestion.OnOk"};

    void Show();
};

}  // namespace Hearts
