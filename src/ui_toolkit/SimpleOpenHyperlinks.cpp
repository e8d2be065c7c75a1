#include "ui_toolkit/SimpleOpenHyperlinks.h"

#include "Tarrow/Native/Native.h"
#include "engine/Input/PointerEventData.h"
#include "engine/Ui/Canvas.h"

namespace Tarrow {

void SimpleOpenHyperlinks::OnPointerClick(const Engine::PointerEventData& data) {
    auto* text = _text.Get();
    if (!text || !text->GetCanvas()) return;
    // Pointer positions come from the top-left; the canvas counts from the bottom-left.
    const float height = text->GetCanvas()->RootCanvas().ScreenSize().y;
    const std::string link = text->LinkAt({data.position.x, height - data.position.y});
    if (!link.empty()) Native::OpenUrl(link, "");
}

}  // namespace Tarrow
