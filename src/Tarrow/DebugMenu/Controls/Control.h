#pragma once
// The base of a debug page's row controls.

#include "engine/Component.h"

namespace Tarrow::DebugMenu::Controls {

class Control : public Engine::Component {
public:
    ~Control() override = default;

protected:
    Control() = default;
};

}  // namespace Tarrow::DebugMenu::Controls
