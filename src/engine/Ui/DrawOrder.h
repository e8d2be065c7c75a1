#pragma once
// Where a UI object stands in the draw order, shared by drawing and raycasts: overlay canvases over camera
// canvases, then the sorting order of the canvas that decides it (the nearest overriding one, else the
// root), then hierarchy order (later siblings and children over earlier). Later keys draw over earlier.

#include <tuple>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::Ui {

class Canvas;

struct DrawOrder {
    int overlay = 0;
    int sortingOrder = 0;
    std::vector<int> path;  // sibling indices from the root down

    static DrawOrder Of(const GameObject& object, const Canvas& canvas);

    friend bool operator<(const DrawOrder& a, const DrawOrder& b) {
        return std::tie(a.overlay, a.sortingOrder, a.path) < std::tie(b.overlay, b.sortingOrder, b.path);
    }
};

}  // namespace Engine::Ui
