#pragma once
// Loads the app's scenes by kind; keeps which scene came before the last load.
#include <optional>
#include <string>
#include <vector>

#include "Tarrow/Framework/SingletonComponent.h"
#include "game/start/SceneType.h"

namespace Hearts {

class SceneLoader : public Tarrow::SingletonComponent<SceneLoader> {
    ENGINE_TYPE_NAME("Hearts.SceneLoader")
public:
    struct SceneDesc {
        SceneType Type = SceneType::GDPR;
        std::string Name;
    };

    std::vector<SceneDesc> SceneDescs;

    const std::optional<SceneDesc>& PrevSceneDesc() const { return prevSceneDesc; }
    const std::optional<SceneDesc>& CurrentSceneDesc() const { return currentSceneDesc; }

    // Raises when no scene of that kind is configured; nothing changes then.
    void Load(SceneType type);

private:
    std::optional<SceneDesc> prevSceneDesc;
    std::optional<SceneDesc> currentSceneDesc;
};

}  // namespace Hearts
