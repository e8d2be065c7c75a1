#pragma once
// World-coordinate setters for transforms, and clearing a parent of all children but one.

#include "engine/Math/Vector2.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace UiToolkit {

class TransformHelper {
public:
    static void SetX(Engine::Transform& transform, float x);
    static void SetY(Engine::Transform& transform, float y);
    static void SetZ(Engine::Transform& transform, float z);
    static void SetXY(Engine::Transform& transform, float x, float y);
    static void SetXY(Engine::Transform& transform, Engine::Vector2 xy);
    // Destroys every direct child of root except the one `except` (null keeps none).
    static void RemoveAllChilds(Engine::GameObject& root, const Engine::GameObject* except);
};

}  // namespace UiToolkit
