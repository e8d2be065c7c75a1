/*
 * Paints a square either once from a fixed colour or again in each Update from a function; the
 * last Setup call decides which.
 */
#include "Tarrow/DebugMenu/Controls/StateControl.h"

namespace Tarrow::Modules::DebugMenuSystem {

void StateControl::Show(Color color) {
    if (auto* square = state.Get()) square->SetColor({color.R, color.G, color.B, color.A});
}

Color StateControl::Shown() const {
    const auto* square = state.Get();
    if (!square) return {};
    const auto c = square->GetColor();
    return {c.r, c.g, c.b, c.a};
}

void StateControl::Setup(const std::string& name, Color color) {
    if (auto* label = labelText.Get()) label->SetText(name);
    // Drops the function of an earlier Setup, or the next Update would paint over this colour.
    _getValueFunc = nullptr;
    Show(color);
}

void StateControl::Setup(const std::string& name, std::function<Color()> colorFunc) {
    if (auto* label = labelText.Get()) label->SetText(name);
    _getValueFunc = std::move(colorFunc);
    // Painted at once, so the template's colour does not show until the first Update.
    if (_getValueFunc) Show(_getValueFunc());
}

void StateControl::Update() {
    if (_getValueFunc) Show(_getValueFunc());
}

}  // namespace Tarrow::Modules::DebugMenuSystem
