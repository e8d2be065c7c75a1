/*
 * Fills the strip from a routine begun in Start. It waits for the cross-promotion module, has the
 * factory make the icons, shuts the strip, gives each icon its entry, shadow and operation, and
 * then announces that it is done.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelInitializer.h"

#include <algorithm>

#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesAppIconButton.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelAnimations.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelFactory.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "engine/Wait.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

void UiMoreGamesIconsPanelInitializer::Start() {
    StartRoutine(Initialize());
}

Engine::Routine UiMoreGamesIconsPanelInitializer::Initialize() {
    if (isInitialized_) co_return;
    co_await Engine::Wait::Until([] {
        // The module may not exist yet; the wait covers that as well as its loading.
        const auto* module = CrossPromo::Instance();
        return module && module->Ready();
    });
    const auto entries = CrossPromo::Instance()->Entries();
    factory_ = GetComponent<UiMoreGamesIconsPanelFactory>();
    if (auto* factory = factory_.Get()) factory->Initialize(entries.size());
    animations_ = GetComponent<UiMoreGamesIconsPanelAnimations>();
    if (auto* animations = animations_.Get()) animations->CloseImmediately();
    if (auto* factory = factory_.Get()) {
        const auto& buttons = factory->Buttons();
        for (size_t i = 0; i < std::min(buttons.size(), entries.size()); ++i) {
            auto* icon = buttons[i].Get();
            const auto& entry = entries[i];
            // Such an icon gets neither entry nor click listener and keeps the template's look.
            if (!icon || !entry) continue;
            icon->Initialize(entry);
            icon->SetShadow(iconsWithShadow);
            // Decided once here: a game installed later keeps the default operation for the life
            // of this object.
            icon->SetOpenMethod(DeviceApps::DeviceApps::IsInstalled(entry->Id) ? ClickOperationType::RunApp
                                                                               : defaultOperationType);
        }
    }
    // Set before the event so that listeners see IsInitialized() as true. Both happen even without
    // a factory.
    isInitialized_ = true;
    OnInitialize.Raise();
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
