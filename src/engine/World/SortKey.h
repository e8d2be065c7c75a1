#pragma once
// Where an object stands in the draw order, shared by drawing and hit tests: sorting layer, order in layer,
// depth (larger z first), then creation order. Later keys are drawn over earlier ones.

#include <cstddef>
#include <tuple>

namespace Engine {

class GameObject;

struct SortKey {
    int layer = 0;
    int order = 0;
    float z = 0;
    size_t sequence = 0;  // creation order of the component

    // From the object's sprite renderer (layer 0, order 0 without one) and its transform's world z.
    static SortKey Of(const GameObject& object, size_t sequence);

    friend bool operator<(const SortKey& a, const SortKey& b) {
        return std::tuple(a.layer, a.order, -a.z, a.sequence) <
               std::tuple(b.layer, b.order, -b.z, b.sequence);
    }
};

}  // namespace Engine
