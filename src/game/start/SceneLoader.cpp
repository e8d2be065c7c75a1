/*
 * Finds the configured scene of the requested kind, records the scene being left and the one being
 * entered, and loads the new one by name.
 */
#include "game/start/SceneLoader.h"

#include <algorithm>
#include <stdexcept>

namespace Hearts {

void SceneLoader::Load(SceneType type) {
    auto found =
        std::ranges::find_if(SceneDescs, [type](const SceneDesc& desc) { return desc.Type == type; });
    if (found == SceneDescs.end())
        throw std::runtime_error("Scene type wasn't found: " + std::string(ToString(type)));
    if (currentSceneDesc) {
        prevSceneDesc = currentSceneDesc;
    } else {
        // On the first load nothing is recorded yet, so the active scene's name is looked up; an
        // unlisted name leaves the previous scene empty.
        const std::string& active = GetWorld().ActiveSceneName();
        auto named =
            std::ranges::find_if(SceneDescs, [&](const SceneDesc& desc) { return desc.Name == active; });
        prevSceneDesc = named == SceneDescs.end() ? std::nullopt : std::optional<SceneDesc>(*named);
    }
    currentSceneDesc = *found;
    GetWorld().LoadScene(found->Name);
}

}  // namespace Hearts
