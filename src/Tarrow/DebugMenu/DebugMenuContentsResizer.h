#pragma once
// Keeps the overlay's content clear of the notches: once, when it starts.

#include "engine/Component.h"

namespace Tarrow::DebugMenu {

class DebugMenuContentsResizer : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.DebugMenuContentsResizer")

protected:
    void Start() override;
};

}  // namespace Tarrow::DebugMenu
