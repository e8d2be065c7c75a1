/*
 * Gives sprite tests a world whose time moves only through Frame, a camera of known pixel size,
 * and a Card helper that builds a named sprite with a collider. Log capture brackets the world's
 * whole life, so Errors can report trouble from setup as well as from the test's own steps.
 */
#pragma once
// A world on a manual clock with a main camera (orthographic size 5 on a 1000 x 2000 screen: 200 pixels a
// unit, x from -2.5 to 2.5, y from -5 to 5) and card objects of one solid colour, 1 × 1.4 units.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ManualClock.h"
#include "engine/World.h"
#include "engine/World/BoxCollider2D.h"
#include "engine/World/Camera.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "platform/LogSink.h"

class SpriteWorldFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 2000;

    SpriteWorldFixture() {
        Platform::LogSink::Instance().SetEcho(false);
        Platform::LogSink::Instance().StartCapture();
        auto clock = std::make_unique<Engine::ManualClock>();
        // The world takes ownership of the clock, so this plain pointer is kept for Frame and is
        // valid only while the world lives.
        clock_ = clock.get();
        world_ = std::make_unique<Engine::World>(std::move(clock));
        auto& cameraObject = world_->CreateObject("Main Camera");
        Engine::Transform::Of(cameraObject).SetLocalPosition({0, 0, -10});
        camera_ = &cameraObject.AddComponent<Engine::Camera>();
        camera_->SetPixelSize(kWidth, kHeight);
    }
    ~SpriteWorldFixture() override {
        // The world goes first, while capture is still on and while the textures its sprites use
        // are still held by the fixture.
        world_.reset();
        Platform::LogSink::Instance().StopCapture();
    }

    Engine::World& World() { return *world_; }
    Engine::Camera& Camera() { return *camera_; }
    void Frame() {
        // Time moves before the step, so the step already sees the new time; ten calls make one
        // second.
        clock_->AdvanceSeconds(0.1);
        world_->Step();
    }

    std::shared_ptr<const Engine::Texture> Solid(Engine::Color color) {
        auto texture = Engine::Texture::Filled(100, 140, color);
        // Holding a reference here keeps each texture alive until the fixture itself ends,
        // whatever happens to the card.
        textures_.push_back(texture);
        return texture;
    }

    // The position is local: with a parent given it is an offset from that parent, otherwise a
    // place in the world.
    Engine::GameObject& Card(const std::string& name, Engine::Vector3 position, Engine::Color color = {},
                             int layer = 0, int order = 0, Engine::GameObject* parent = nullptr) {
        auto& object = world_->CreateObject(name, parent);
        Engine::Transform::Of(object).SetLocalPosition(position);
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        // The whole 100 x 140 pixel texture at 100 pixels a unit gives 1 x 1.4 units, or 200 x 280
        // pixels on the fixture's screen.
        renderer.SetSprite(Engine::Sprite(name, Solid(color), {0, 0, 100, 140}, 100));
        renderer.SetSortingLayer(layer);
        renderer.SetSortingOrder(order);
        object.AddComponent<Engine::BoxCollider2D>();
        return object;
    }

    std::vector<Platform::LogEntry> Errors() {
        std::vector<Platform::LogEntry> errors;
        // Filters by exclusion: whatever is neither Info nor Warning counts as an error, so a
        // further level would be reported too.
        for (auto& entry : Platform::LogSink::Instance().TakeCaptured())
            if (entry.Level != Platform::LogLevel::Info && entry.Level != Platform::LogLevel::Warning)
                errors.push_back(entry);
        return errors;
    }

private:
    Engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine::World> world_;
    Engine::Camera* camera_ = nullptr;
    std::vector<std::shared_ptr<const Engine::Texture>> textures_;
};

// Vectors compared to a few millionths.
#define EXPECT_VEC3_NEAR(actual, expected)                    \
    do {                                                      \
        const Engine::Vector3 a_ = (actual), e_ = (expected); \
        EXPECT_NEAR(a_.x, e_.x, 1e-4);                        \
        EXPECT_NEAR(a_.y, e_.y, 1e-4);                        \
        EXPECT_NEAR(a_.z, e_.z, 1e-4);                        \
    } while (0)
