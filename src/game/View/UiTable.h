#pragma once
// The table background of the chosen theme, one instance per orientation. A background change reloads
// only the instance of the present orientation, a frame later; the other keeps its old background.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/Events/ISkinBackgroundChange.h"

namespace Engine {
class AssetStore;
class GameObject;
class Routine;
}  // namespace Engine

namespace Hearts {

class UiTable : public Engine::Component, public ISkinBackgroundChange {
    ENGINE_TYPE_NAME("Hearts.UiTable")
public:
    static constexpr std::string_view DefaultBackground = "Background01";

    bool UseLandscape = false;
    Engine::Handle<Engine::GameObject> Container;
    Engine::AssetStore* Assets = nullptr;
    int SortingLayer = 0;

    void UpdateBackground();
    std::string GetBackgroundPath() const;
    void OnSkinBackgroundChange() override;
    // The background object now shown; null before the first load.
    Engine::GameObject* Filler() const { return filler.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine UpdateBackgroundNextFrame();
    std::string FolderPath() const;

    Engine::Handle<Engine::GameObject> filler;
};

}  // namespace Hearts
