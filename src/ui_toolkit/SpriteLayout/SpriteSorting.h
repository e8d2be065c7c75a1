#pragma once
// Orders the children in depth by child order: child i at the own z ± 0.1 × i (more negative is nearer).

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace UiToolkit {

class SpriteSorting : public Engine::Component {
    ENGINE_TYPE_NAME("UiToolkit.SpriteSorting")

public:
    static constexpr float Step = 0.1f;

    bool PositiveDirection = false;

    virtual void Sort();
    // The positions in order with the depth each index would get.
    std::vector<Engine::Vector3> SortPositions(const std::vector<Engine::Vector2>& positions) const;

protected:
    void Awake() override { Sort(); }
    void Update() override;
    void OnChildrenChanged() override { sortDelayed_ = true; }

private:
    float DepthOf(size_t index) const;

    std::optional<bool> cachedDirection_;
    bool sortDelayed_ = false;
};

}  // namespace UiToolkit
