#pragma once

#include <memory>

#include "Tarrow/Modules/InAppUpdates/IPlatform.h"

namespace Engine {
class Component;
}

namespace Tarrow::Modules::InAppUpdates {

// The Google Play platform, its routines hosted by the given component.
class InAppUpdateImplFactory {
public:
    static std::shared_ptr<IPlatform> CreateImplementation(Engine::Component& component);
};

}  // namespace Tarrow::Modules::InAppUpdates
