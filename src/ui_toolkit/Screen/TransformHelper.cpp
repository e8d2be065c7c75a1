/*
 * Changes single world coordinates by reading the whole position, replacing the wanted parts and
 * writing it back, so the other coordinates stay as they were. Child removal works in two passes
 * over a separate list.
 */
#include "ui_toolkit/Screen/TransformHelper.h"

#include <vector>

#include "engine/World.h"
#include "engine/World/Transform.h"

namespace UiToolkit {

void TransformHelper::SetX(Engine::Transform& transform, float x) {
    Engine::Vector3 position = transform.Position();
    position.x = x;
    transform.SetPosition(position);
}

void TransformHelper::SetY(Engine::Transform& transform, float y) {
    Engine::Vector3 position = transform.Position();
    position.y = y;
    transform.SetPosition(position);
}

void TransformHelper::SetZ(Engine::Transform& transform, float z) {
    Engine::Vector3 position = transform.Position();
    position.z = z;
    transform.SetPosition(position);
}

// Writes both coordinates with one SetPosition, so the transform never stands at the new x with
// the old y.
void TransformHelper::SetXY(Engine::Transform& transform, float x, float y) {
    Engine::Vector3 position = transform.Position();
    position.x = x;
    position.y = y;
    transform.SetPosition(position);
}

void TransformHelper::SetXY(Engine::Transform& transform, Engine::Vector2 xy) {
    SetXY(transform, xy.x, xy.y);
}

void TransformHelper::RemoveAllChilds(Engine::GameObject& root, const Engine::GameObject* except) {
    // Collected first: destroying while walking the child list would skip entries.
    std::vector<Engine::GameObject*> doomed;
    // The comparison is by address, so an `except` that is not a direct child of root protects
    // nothing and every child goes.
    for (Engine::GameObject* child : root.Children())
        if (child != except) doomed.push_back(child);
    for (Engine::GameObject* child : doomed) root.GetWorld().Destroy(*child);
}

}  // namespace UiToolkit
