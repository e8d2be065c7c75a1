/*
 * Moves a toggle's marker and recolours its background when the value changes. Awake subscribes to
 * the toggle, Start plays the switch for the value it begins with, and OnDestroy removes the
 * listener. SwitchState replaces a running slide with a new one through the shared moveRoutine
 * handle.
 */
#include "ui_toolkit/Widgets/UiToggleAnimation.h"

#include <algorithm>

#include "engine/Wait.h"
#include "engine/World.h"

namespace UiToolkit {

void UiToggleAnimation::Awake() {
    toggle_ = GetComponent<Engine::Ui::Toggle>();
    if (Engine::Ui::Toggle* toggle = toggle_.Get())
        listenerToken_ =
            toggle->OnValueChanged().AddListener([this](bool isOn) { OnToggleValueChanged(isOn); });
}

void UiToggleAnimation::Start() {
    if (const Engine::Ui::Toggle* toggle = toggle_.Get()) SwitchState(toggle->IsOn());
}

// The listener captures this, so it must not outlive the component.
void UiToggleAnimation::OnDestroy() {
    if (Engine::Ui::Toggle* toggle = toggle_.Get()) toggle->OnValueChanged().RemoveListener(listenerToken_);
}

void UiToggleAnimation::SwitchState(bool isOn) {
    // Two slides at once would both write the marker's position.
    if (moveRoutine) StopRoutine(moveRoutine);
    moveRoutine = {};
    moveRoutine = StartRoutine(MoveMarkerRoutine(isOn));
    SwitchBackgroundColor(isOn);
}

void UiToggleAnimation::SetStateInstant(bool isOn) {
    if (Engine::Ui::RectTransform* marker = Marker.Get())
        marker->SetAnchoredPosition(isOn ? MarkerPosOn : MarkerPosOff);
    SwitchBackgroundColor(isOn);
}

void UiToggleAnimation::SwitchBackgroundColor(bool isOn) {
    if (Engine::Ui::Image* background = Background.Get())
        background->SetColor(isOn ? BackgroundColorOn : BackgroundColorOff);
}

Engine::Routine UiToggleAnimation::MoveMarkerRoutine(bool isOn) {
    const Engine::Ui::Vec2 target = isOn ? MarkerPosOn : MarkerPosOff;
    Engine::Ui::RectTransform* marker = Marker.Get();
    if (!marker) co_return;
    const Engine::Ui::Vec2 start = marker->AnchoredPosition();
    float t = 0;
    while (t <= 1) {
        const float clamped = std::clamp(t, 0.0f, 1.0f);
        // Resolved again after each wait, as the marker may be gone by then.
        if (Engine::Ui::RectTransform* live = Marker.Get())
            live->SetAnchoredPosition(start + (target - start) * clamped);
        // A frame of 0.025 s with a TransitionTime of 0.1 adds 0.25. The tiny divisor replaces a
        // zero or negative time and lets an ordinary frame carry t far past 1.
        t += static_cast<float>(GetWorld().GetTime().DeltaTime()) /
             (TransitionTime > 0 ? TransitionTime : 1e-6f);
        co_await Engine::Wait::NextFrame();
    }
    // The steps may jump over t = 1, so the exact target is set at the end.
    if (Engine::Ui::RectTransform* live = Marker.Get()) live->SetAnchoredPosition(target);
    // Makes IsSliding() false again.
    moveRoutine = {};
}

}  // namespace UiToolkit
