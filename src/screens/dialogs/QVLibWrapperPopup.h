#pragma once
// A localized one-button notice set up on a scene object. It asks the platform's native dialog first; in
// the editor, or when the native call throws, the in-game notice shows the same texts instead.
#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/Component.h"
#include "engine/Ui/UiEvent.h"

namespace Hearts {

class QVLibWrapperPopup : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.QVLibWrapperPopup")
public:
    static constexpr const char* NativeErrorPrefix = "Native popup exception: ";

    Tarrow::LocalizationString Title;
    Tarrow::LocalizationString Text;
    Tarrow::LocalizationString ButtonTextOk{"misc_ok"};
    Engine::Ui::UiEvent<> OnOk;

    void Show();
};

}  // namespace Hearts
