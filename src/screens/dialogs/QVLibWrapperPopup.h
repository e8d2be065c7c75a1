#pragma once
// A localized one-button notice set up on a scene object: the keys of its title, message and button.
#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/Component.h"

namespace Hearts {

class QVLibWrapperPopup : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.QVLibWrapperPopup")
public:
    Tarrow::LocalizationString Title;
    Tarrow::LocalizationString Message;
    Tarrow::LocalizationString Button{"misc_ok"};

    void Show();
};

}  // namespace Hearts
