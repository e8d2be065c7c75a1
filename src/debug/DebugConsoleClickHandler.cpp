/*
 * Turns a pointer press on a text label into the id of the link under it and hands that id to the
 * commands panel among the label's parents.
 */
#include "debug/DebugConsoleClickHandler.h"

#include <string>

#include "debug/DebugConsoleCommandsPanel.h"
#include "engine/GameObject.h"
#include "engine/Input/PointerEventData.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Text.h"

namespace Hearts {

void DebugConsoleClickHandler::OnPointerClick(const Engine::PointerEventData& data) {
    auto* text = GetComponent<Engine::Ui::Text>();
    auto* panel = Owner().GetComponentInParent<DebugConsoleCommandsPanel>();
    if (!text || !panel || !text->GetCanvas()) return;
    // Pointer positions come from the top-left; the canvas counts from the bottom-left.
    const float height = text->GetCanvas()->RootCanvas().ScreenSize().y;
    // On a screen 1920 high, a press at y 100 is looked up at 1820; a press beside the links gives
    // an empty id.
    const std::string link = text->LinkAt({data.position.x, height - data.position.y});
    if (!link.empty()) panel->OnClick(link);
}

}  // namespace Hearts
