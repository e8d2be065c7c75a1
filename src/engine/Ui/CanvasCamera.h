#pragma once
// What a canvas drawn through a camera needs of it: screen pixels (bottom-left) to world points at a
// distance in front of the camera and back. The world-space camera implements it.

#include "engine/Ui/Vec2.h"
#include "engine/Ui/Vec3.h"

namespace Engine::Ui {

class CanvasCamera {
public:
    virtual ~CanvasCamera() = default;
    virtual Vec3 ScreenToWorld(Vec2 screen, float distance) const = 0;
    virtual Vec2 WorldToScreen(Vec3 world) const = 0;
};

}  // namespace Engine::Ui
