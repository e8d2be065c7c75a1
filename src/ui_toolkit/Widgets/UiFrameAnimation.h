#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/Handle.h"
#include "engine/Ui/Image.h"

namespace UiToolkit {

// Plays sprites frame by frame on the image of its object at Rate frames per second of game time, so a
// paused game time holds it.
class UiFrameAnimation : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiFrameAnimation")

public:
    std::vector<Engine::Ui::Sprite> Sprites;
    float Rate = 10;
    bool StartWithRandom = false;

    int CurrentFrame() const { return currentFrame; }
    void SeedRandom(uint32_t seed) { random_.seed(seed); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Handle<Engine::Ui::Image> view;
    double lastShow = 0;
    int currentFrame = 0;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace UiToolkit
