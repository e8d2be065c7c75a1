#pragma once
// Makes one icon per game from the template: in the grid for a few games or with the expand method, else
// in the scrolling row (landscape) or the portrait content.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/UiTemplate.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

class UiMiniStoreAppIconButton;

class UiMiniStoreIconsPanelFactory : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.Ui.MoreGamesMiniStore.UiMiniStoreIconsPanelFactory")
public:
    // From this many icons on, landscape scrolls (without the expand method).
    static constexpr int ScrollingFrom = 10;

    // Set in the scene; each copy carries a UiMiniStoreAppIconButton.
    std::shared_ptr<Engine::Ui::UiTemplate> templateIconButton;
    Engine::Handle<Engine::GameObject> content, contentLandscape, contentPortrait;
    bool useExpandMethod = false;

    void Initialize(int count);
    const std::vector<Engine::Handle<UiMiniStoreAppIconButton>>& Buttons() const { return buttons; }

private:
    std::vector<Engine::Handle<UiMiniStoreAppIconButton>> buttons;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore
