#pragma once
// Keeps a popup canvas's scaler matching the height on screens wider than its reference and the width on
// taller ones, re-deciding whenever the screen size changes.
#include "engine/Component.h"
#include "engine/Ui/Vec2.h"

namespace Engine::Ui {
class CanvasScaler;
}

namespace Hearts {

class DynamicCanvasScaler : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.DynamicCanvasScaler")
public:
    float scaleFactor = 1;
    float previousScaleFactor = 1;

    // Sets the match when the size differs from the remembered one by more than 0.01.
    void UpdateScaler(float width, float height);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Ui::Vec2 ScreenSize() const;

    Engine::Ui::CanvasScaler* canvasScaler = nullptr;
    Engine::Ui::Vec2 lastScreenSize{};
};

}  // namespace Hearts
