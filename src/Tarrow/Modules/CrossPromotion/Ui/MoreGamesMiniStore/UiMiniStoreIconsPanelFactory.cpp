/*
 * Rebuilds the panel's icons from the template under one of three parents. The initializer hands
 * out the games by position in the resulting list, so the order of creation decides which icon
 * shows which game.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelFactory.h"

#include <string>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreAppIconButton.h"
#include "Tarrow/Native/Native.h"
#include "engine/World.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

// Without a template the icons of an earlier call stay as they are.
void UiMiniStoreIconsPanelFactory::Initialize(int count) {
    if (!templateIconButton) {
        Debug::LogError(std::string(kFullTypeName) + ": Invalid Template Object");
        return;
    }
    for (auto& button : buttons)
        if (auto* icon = button.Get()) GetWorld().Destroy(icon->Owner());
    buttons.clear();
    const auto device = Native::Device();
    const bool landscape = device.ScreenHeight < device.ScreenWidth;
    // Nine games go to the grid, ten without the expand method to the landscape or portrait
    // content. The layout has a useExpandMethod of its own; the two must agree, or the icons can
    // end up under a parent that the layout switches off.
    Engine::GameObject* parent = count < ScrollingFrom || useExpandMethod ? content.Get()
                                 : landscape                            ? contentLandscape.Get()
                                                                        : contentPortrait.Get();
    for (int i = 0; i < count; ++i) {
        auto& copy = templateIconButton->Instantiate(GetWorld(), parent);
        copy.SetActive(true);
        buttons.emplace_back(copy.GetComponent<UiMiniStoreAppIconButton>());
    }
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore
