#pragma once
// The engine fixture (manual clock, captured log, Frame()) with a tweener on its world.

#include <memory>

#include "EngineFixture.h"
#include "engine/Tween/Tweener.h"

class UiFixture : public EngineFixture {
protected:
    UiFixture() : tweener_(std::make_unique<Engine::Tweener>(World())) {}
    ~UiFixture() override { tweener_.reset(); }

    Engine::Tweener& Tweens() { return *tweener_; }

    std::unique_ptr<Engine::Tweener> tweener_;
};
