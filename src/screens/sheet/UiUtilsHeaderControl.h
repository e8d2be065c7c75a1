#pragma once
// The control at the right of the sheet's header: the top screen's text button, or the live count of the
// player's undo items. Switching form fades one out and the other in over a third of the sheet's move.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Text.h"

namespace Hearts {

class UiUtilsBody;

class UiUtilsHeaderControl : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiUtilsHeaderControl")
public:
    Engine::Handle<Engine::Ui::Text> ButtonText;
    Engine::Handle<Engine::Ui::Button> Button;
    Engine::Handle<Engine::Ui::CanvasGroup> ItemsContent;
    Engine::Handle<Engine::Ui::Text> ItemsUndos;

    void AnimateUiForBody(const UiUtilsBody& body, float motionTime);

protected:
    void Update() override;

private:
    void ShowButton(const std::string& text, float fadeTime);
    void ShowItems(float fadeTime);
};

}  // namespace Hearts
