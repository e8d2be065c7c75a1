#pragma once
// The first scene's screen on one canvas: the terms consent (the view for the device's country) and the
// splash that replaces it once the terms are accepted, with the felt backgrounds, arranged for a phone or
// a tablet and for opt-in or opt-out countries.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Text/Font.h"
#include "engine/World.h"
#include "platform/DeviceProfile.h"

namespace HeartsApp {

class ConsentScreen {
public:
    struct Parts {
        Engine::GameObject* Canvas = nullptr;
        Engine::GameObject* Consent = nullptr;  // the consent content, hidden once the terms are given
        Engine::GameObject* Splash = nullptr;
        // The buttons that accept the terms: opt-in "Accept", opt-out "Play" (one of them shows).
        std::vector<Engine::GameObject*> AcceptButtons;
    };

    // `font` must outlive the scene.
    static Parts Build(Engine::World& world, const Engine::Font& font, const Platform::DeviceProfile& device);
};

}  // namespace HeartsApp
