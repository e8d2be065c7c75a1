/*
 * Polls the screen's aspect and hands the matching configuration to the grid layout when it
 * changes.
 */
#include "Tarrow/Utilities/NarrowScreenGridLayoutAdapter.h"

#include <algorithm>
#include <cmath>

#include "Tarrow/Utilities/SafeArea/DeviceScreen.h"

namespace Tarrow {

float NarrowScreenGridLayoutAdapter::Aspect() {
    const int height = Utilities::DeviceScreen::Height();
    // A screen without height is taken as not narrow rather than dividing by zero.
    if (height <= 0) return 1;
    return static_cast<float>(Utilities::DeviceScreen::Width()) / static_cast<float>(height);
}

void NarrowScreenGridLayoutAdapter::Update() {
    // The lookup happens once, even if it finds nothing; a grid added later is not picked up.
    if (!looked_) {
        grid_ = GetComponent<Engine::Ui::GridLayoutGroup>();
        looked_ = true;
    }
    Engine::Ui::GridLayoutGroup* grid = grid_.Get();
    if (!grid) return;
    const float aspect = Aspect();
    if (std::abs(aspect - lastAspect) <= 1e-6f * std::max(std::abs(aspect), std::abs(lastAspect))) return;
    // Stored before the configuration is checked, so one assigned later waits for the next aspect
    // change.
    lastAspect = aspect;
    const std::optional<Config>& config = aspect <= NarrowAspectEdge ? Narrow : Normal;
    if (!config) return;
    grid->SetCellSize(config->CellSize);
    grid->SetSpacing(config->Spacing);
}

}  // namespace Tarrow
