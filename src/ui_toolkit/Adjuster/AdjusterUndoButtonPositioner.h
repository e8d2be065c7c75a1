#pragma once

#include "engine/Handle.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World/Transform.h"
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"

namespace Hearts::Common::AdjusterSystem {

// Keeps the undo button level with a player's name plate: the plate's height on the screen, plus offset.
class AdjusterUndoButtonPositioner : public UiToolkit::AdjusterSwitch {
    ENGINE_TYPE_NAME("Hearts.Common.AdjusterSystem.AdjusterUndoButtonPositioner")

public:
    Engine::Handle<Engine::Transform> playerBadge;
    Engine::Ui::Vec2 offset{};

    void UpdateData() override;
    void Recalculate() { ForceUpdateData(); }

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::Ui::RectTransform> rectTransform_;
    Engine::Handle<Engine::Ui::RectTransform> parentRectTransform_;
};

}  // namespace Hearts::Common::AdjusterSystem
