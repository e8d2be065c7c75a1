#pragma once

#include "engine/Handle.h"
#include "engine/Ui/GridLayoutGroup.h"

namespace UiToolkit {

// Sizes the grid's cell width and horizontal spacing as fractions of its own width.
class UiGridCellAutoSize : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiGridCellAutoSize")

public:
    float CellWidth = 0.2f;
    float SpacingX = 0.05f;

    void UpdateSize();

protected:
    void OnEnable() override { UpdateSize(); }
    void Update() override { UpdateSize(); }

private:
    Engine::Handle<Engine::Ui::GridLayoutGroup> gridLayout;
};

}  // namespace UiToolkit
