#pragma once
// Builds the first scene: the scene loader and the game record's holder (both kept for the game scene),
// the library's initializer that waits for consent, the consent and splash screen, and the controller
// that asks for consent, starts the library, loads the record and opens the table.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ConsentScreen.h"
#include "game/record/GameConfig.h"
#include "game/items/PlayerType.h"

namespace HeartsApp {

class FirstScene {
public:
    static constexpr std::string_view Name = "GDPR";

    struct Options {
        Hearts::GameConfig Config;
        std::function<Hearts::PlayerType()> PlayerTypeSource;  // who the player is; none: Free
        const Engine::Font* Font = nullptr;
        Platform::DeviceProfile Device = Platform::DeviceProfile::Default();
    };

    static ConsentScreen::Parts Build(Engine::World& world, const Options& options);
};

}  // namespace HeartsApp
