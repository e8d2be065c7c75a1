#pragma once
// Makes a header taller by the top notch, once, when it starts.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"

namespace Hearts::Ui {

class NotchStretcher final : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.Ui.NotchStretcher")

public:
    // Canvas units added under a notch; only the Android one is used.
    int androidOffset = 0;
    int iosOffset = 0;

    void Recalculate();

protected:
    void Awake() override;
    void Start() override { Recalculate(); }

private:
    Engine::Handle<Engine::Ui::RectTransform> rect_;
    Engine::Handle<Engine::Ui::Canvas> canvas_;
    float startHeight_ = 0;
    int offset_ = 0;
};

}  // namespace Hearts::Ui
