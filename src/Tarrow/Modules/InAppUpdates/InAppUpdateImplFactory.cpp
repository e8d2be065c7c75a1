/*
 * Supplies the controller's default platform, the Google Play one, as a shared pointer to the
 * platform interface.
 */
#include "Tarrow/Modules/InAppUpdates/InAppUpdateImplFactory.h"

#include "Tarrow/Modules/InAppUpdates/AndroidPlatform.h"

namespace Tarrow::Modules::InAppUpdates {

std::shared_ptr<IPlatform> InAppUpdateImplFactory::CreateImplementation(Engine::Component& component) {
    return AndroidPlatform::Create(component);
}

}  // namespace Tarrow::Modules::InAppUpdates
