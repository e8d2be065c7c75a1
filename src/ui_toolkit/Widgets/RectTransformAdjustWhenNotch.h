#pragma once

#include "engine/Handle.h"
#include "engine/Ui/RectTransform.h"

namespace UiToolkit {

// Moves its rectangle once, at creation: by offsetWhenNotch on a device with a top notch, else by offset.
class RectTransformAdjustWhenNotch : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.RectTransformAdjustWhenNotch")

public:
    explicit RectTransformAdjustWhenNotch(Engine::Ui::Vec2 offset = {}, Engine::Ui::Vec2 offsetWhenNotch = {})
        : offset(offset), offsetWhenNotch(offsetWhenNotch) {}

    Engine::Ui::Vec2 offset;
    Engine::Ui::Vec2 offsetWhenNotch;

    Engine::Ui::Vec2 SelectedOffset() const { return _selectedOffset; }

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::Ui::RectTransform> _rectTransform;
    Engine::Ui::Vec2 _selectedOffset{};
};

}  // namespace UiToolkit
