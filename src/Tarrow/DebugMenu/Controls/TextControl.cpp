/*
 * Shows a name and a value that is either fixed text or polled from a function on a timer; the
 * last Setup call decides which.
 */
#include "Tarrow/DebugMenu/Controls/TextControl.h"

#include "engine/Ui/LayoutRebuilder.h"
#include "engine/World.h"

namespace Tarrow::DebugMenu::Controls {

void TextControl::Awake() {
    rectTransform = GetComponent<Engine::Ui::RectTransform>();
}

void TextControl::SetLabel(const std::string& name) {
    if (auto* label = LabelText.Get()) {
        label->SetText(name);
        // A row without a name gives its value the whole line.
        label->Owner().SetActive(!name.empty());
    }
}

void TextControl::Setup(const std::string& name, const std::string& value) {
    SetLabel(name);
    // Without this, a function from an earlier Setup would soon overwrite the fixed text.
    getValueFunc = nullptr;
    SetValue(value);
}

void TextControl::Setup(const std::string& name, std::function<std::string()> valueFunc) {
    SetLabel(name);
    getValueFunc = std::move(valueFunc);
    Timer = 0;
}

void TextControl::SetValue(const std::string& value) {
    if (auto* text = ValueText.Get()) text->SetText(value);
}

void TextControl::Update() {
    if (!getValueFunc) return;
    Timer += GetWorld().GetTime().UnscaledDeltaTime();
    // With a WaitTime of 1 and frames of 0.4 s the timer reads 0.4, 0.8, 1.2, so the third frame
    // reads the value; the spare 0.2 is dropped.
    if (Timer <= WaitTime) return;
    Timer = 0;
    SetValue(getValueFunc());
    if (auto* rect = rectTransform.Get()) Engine::Ui::LayoutRebuilder::Rebuild(*rect);
}

}  // namespace Tarrow::DebugMenu::Controls
