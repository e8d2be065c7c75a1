#pragma once
// The component of the page template: where a page's rows go.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Tarrow::DebugMenu {

class DebugMenuPageContent : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.DebugMenuPageContent")

public:
    Engine::Handle<Engine::GameObject> PageContent;
};

}  // namespace Tarrow::DebugMenu
