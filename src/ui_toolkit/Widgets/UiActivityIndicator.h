#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Color.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace UiToolkit {

// A busy spinner that turns in discrete steps while its content is active, whether its image shows or not.
class UiActivityIndicator : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiActivityIndicator")

public:
    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::Ui::Image> Image;
    Engine::Handle<Engine::Ui::RectTransform> Icon;
    float StepTime = 0.1f;
    float RotationAngle = 30;

    void Show(Engine::Ui::Color colorToShow);
    void Hide();

protected:
    void Awake() override;
    void Update() override;

private:
    double time = 0;
};

}  // namespace UiToolkit
