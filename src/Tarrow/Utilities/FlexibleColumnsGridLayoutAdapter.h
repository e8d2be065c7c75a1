#pragma once
// Gives the grid layout on its object as many columns as fit its width, within a minimum and maximum
// (the minimum wins when the two cross) and never fewer than one; checked every frame.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/GridLayoutGroup.h"

namespace Tarrow {

class FlexibleColumnsGridLayoutAdapter : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.FlexibleColumnsGridLayoutAdapter")

public:
    std::int32_t MinColumnsCount = 0;
    std::int32_t MaxColumnsCount = 0;

    // The columns for a width less margins, a cell width and a spacing, before the last check against 1.
    int ColumnsFor(float innerWidth, float cellWidth, float spacing) const;

protected:
    void Update() override;

private:
    Engine::Handle<Engine::Ui::GridLayoutGroup> grid_;
    bool looked_ = false;
    float lastColumnsCount = 0;
};

}  // namespace Tarrow
