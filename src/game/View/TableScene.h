#pragma once
// Builds the game scene: the game record and its services, the controller, the camera and the table
// background, the 52 card views with their drawing, the four hand views, the table surface, the
// animations, the overlays and the game view that queues them. The app and the headless table test
// build the same scene.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/items/PlayerType.h"
#include "platform/DeviceProfile.h"
#include "rules/IRandomSource.h"

namespace Engine {
class AssetStore;
class World;
}  // namespace Engine

namespace Hearts {

class GameView;
class HandView;
class TableView;

struct TableSceneOptions {
    Engine::AssetStore* Assets = nullptr;
    Platform::DeviceProfile Device = Platform::DeviceProfile::Default();
    std::string ConfigFile;  // the game configuration JSON, read when no record is kept yet
    HeartsLogic::IRandomSource* Random = nullptr;
    // Who the player is, as the app learns it; none: Free.
    std::function<PlayerType()> PlayerTypeSource;
    // Hold the controller back until the library has started and the record is loaded, for a scene
    // opened without the first scene before it (the gate leaves at once behind a started library).
    bool StartUpGate = false;
    // Components from above the game (the app's analytics handler on the game's bus), each making its
    // object; made after the game's own handlers, before the sound handler.
    std::vector<std::function<void(Engine::World&)>> ExtraComponents;
};

class TableScene {
public:
    static constexpr std::string_view Name = "Game";

    struct Built {
        GameView* View = nullptr;
        TableView* Table = nullptr;
        std::array<HandView*, 4> Hands{};
    };

    static Built Build(Engine::World& world, const TableSceneOptions& options);
};

}  // namespace Hearts
