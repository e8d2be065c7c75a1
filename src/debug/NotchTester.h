#pragma once
// A fake notch: insets a content rectangle 100 px from the left and right, 50 px from the bottom and
// 100 px from the top of its canvas, at start and again on every frame a key or the pointer is down.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Engine::Ui {
class Canvas;
class RectTransform;
}  // namespace Engine::Ui

namespace Hearts {

class NotchTester : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.NotchTester")

public:
    static constexpr float SideInset = 100, BottomInset = 50, TopInset = 100;

    Engine::Handle<Engine::Ui::RectTransform> content;

    void Apply();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Handle<Engine::Ui::Canvas> _canvas;
};

}  // namespace Hearts
