#pragma once
// A localized two-button question set up on a scene object: native first, the in-game question in the
// editor or when the native call throws. OnOk and OnCancel answer it.
#include <functional>

#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/Component.h"
#include "engine/Ui/UiEvent.h"

namespace Hearts {

class QVLibWrapperPopupQuestion : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.QVLibWrapperPopupQuestion")
public:
    Tarrow::LocalizationString Title;
    Tarrow::LocalizationString Text;
    Tarrow::LocalizationString ButtonTextOk{"misc_ok"};
    Tarrow::LocalizationString ButtonTextCancel{"button_cancel"};
    Engine::Ui::UiEvent<> OnOk;
    Engine::Ui::UiEvent<> OnCancel;

    void Show();
    // Replaces every listener of both events with the two actions, then shows.
    void Show(std::function<void()> onOk, std::function<void()> onCancel);
};

}  // namespace Hearts
