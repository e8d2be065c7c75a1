#pragma once
// Switches the grid layout on its object between two cell sizes and spacings: Narrow on screens at most
// 9:17 wide (aspect 0.5294118 or less), Normal otherwise; looked at every frame, applied on a change.

#include <optional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/Vec2.h"

namespace Tarrow {

class NarrowScreenGridLayoutAdapter : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.NarrowScreenGridLayoutAdapter")

public:
    struct Config {
        Engine::Ui::Vec2 CellSize;
        Engine::Ui::Vec2 Spacing;
    };

    static constexpr float NarrowAspectEdge = 0.5294118f;

    std::optional<Config> Normal;
    std::optional<Config> Narrow;

    // Screen width over height.
    static float Aspect();
    static bool IsScreenNarrow() { return Aspect() <= NarrowAspectEdge; }

protected:
    void Update() override;

private:
    Engine::Handle<Engine::Ui::GridLayoutGroup> grid_;
    bool looked_ = false;
    float lastAspect = 0;
};

}  // namespace Tarrow
