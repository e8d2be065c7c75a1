#pragma once
// Gives its canvas the sorting order of its id in the canvas sorting table, when it starts.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Canvas.h"

namespace UiToolkit {

class CanvasSorting final : public Engine::Component {
    ENGINE_TYPE_NAME("UiToolkit.CanvasSorting")

public:
    int SortingId = 0;
    // The order last applied.
    int SortingOrder = 0;

    // An id missing from the table is warned about once and replaced by the default entry's id.
    void UpdateOrder();

protected:
    void Awake() override { canvas_ = GetComponent<Engine::Ui::Canvas>(); }
    void Start() override { UpdateOrder(); }

private:
    Engine::Handle<Engine::Ui::Canvas> canvas_;
};

}  // namespace UiToolkit
