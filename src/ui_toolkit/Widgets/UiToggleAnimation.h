#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "engine/Ui/Color.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Toggle.h"

namespace UiToolkit {

// The look of a switch toggle: the marker slides to its on or off place over TransitionTime, the background
// colour changes at once. At most one slide runs; a new switch starts from wherever the marker is.
class UiToggleAnimation : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiToggleAnimation")

public:
    Engine::Handle<Engine::Ui::RectTransform> Marker;
    Engine::Ui::Vec2 MarkerPosOff{};
    Engine::Ui::Vec2 MarkerPosOn{};
    float TransitionTime = 0.1f;
    Engine::Handle<Engine::Ui::Image> Background;
    Engine::Ui::Color BackgroundColorOff{};
    Engine::Ui::Color BackgroundColorOn{};

    Engine::Ui::Toggle* Toggle() const { return toggle_.Get(); }
    void SetToggle(Engine::Ui::Toggle* toggle) { toggle_ = toggle; }

    void SwitchState(bool isOn);
    // Places marker and colour at once; a slide still running goes on toward its own target.
    void SetStateInstant(bool isOn);
    void SwitchBackgroundColor(bool isOn);
    void OnToggleValueChanged(bool isOn) { SwitchState(isOn); }
    Engine::Routine MoveMarkerRoutine(bool isOn);
    bool IsSliding() const { return static_cast<bool>(moveRoutine); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::Ui::Toggle> toggle_;
    Engine::RoutineHandle moveRoutine;
    int listenerToken_ = 0;
};

}  // namespace UiToolkit
