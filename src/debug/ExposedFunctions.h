#pragma once
// A scene setting kept for the testers' tools: whether a function list would include non-public
// members. Nothing reads it at run time.

#include "engine/Component.h"

namespace Hearts {

class ExposedFunctions : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.ExposedFunctions")

public:
    bool ShowNonPublic = false;
};

}  // namespace Hearts
