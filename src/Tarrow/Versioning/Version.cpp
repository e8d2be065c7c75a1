/*
 * Get runs LoadFile and then copies the static cache; with no asset store registered the cache
 * stays empty, so Get logs and returns an empty text just as for a missing resource.
 */
#include "Tarrow/Versioning/Version.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/Assets/AssetStore.h"

namespace Tarrow::Versioning {

void Version::LoadFile() {
    if (cacheVersionFile) return;
    if (const auto assets = ServiceLocator<Engine::AssetStore>::Instance())
        cacheVersionFile = assets->LoadText(ResourcesPathVersion);
}

std::string Version::Get() {
    LoadFile();
    if (!cacheVersionFile) {
        Debug::Log("Can't Read Tarrow Version File");
        return {};
    }
    return *cacheVersionFile;
}

}  // namespace Tarrow::Versioning
