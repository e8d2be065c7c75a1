/*
 * Takes the mini store from its hidden start to a filled panel in one routine. It hides the panel,
 * waits for the games, fixes the number of icons, lets the factory create them and the layout note
 * their count, and then pairs each icon with the entry at the same index. Presses are passed on
 * through OnIconClicked, which the panel listens to. Missing sibling components are skipped.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelInitializer.h"

#include <algorithm>

#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreAppIconButton.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelAnimations.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelFactory.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelLayout.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Native/Native.h"
#include "engine/Ui/Canvas.h"
#include "engine/Wait.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

void UiMiniStoreIconsPanelInitializer::Start() {
    StartRoutine(Initialize());
}

Engine::Routine UiMiniStoreIconsPanelInitializer::Initialize() {
    // Runs before the first wait, so the still empty panel neither shows nor takes input while the
    // games load.
    if (auto* canvas = GetComponent<Engine::Ui::Canvas>()) canvas->SetRaycasterEnabled(false);
    animations_ = GetComponent<UiMiniStoreIconsPanelAnimations>();
    if (auto* animations = animations_.Get()) animations->CloseImmediately();
    co_await Engine::Wait::Until([] {
        const auto* module = CrossPromo::Instance();
        return module && module->Ready() && !module->Entries().empty();
    });
    const auto entries = CrossPromo::Instance()->Entries();
    const auto device = Native::Device();
    const bool landscape = device.ScreenHeight < device.ScreenWidth;
    int count = static_cast<int>(entries.size());
    // With 14 games portrait gets 6 icons and landscape 14; a square screen counts as portrait.
    if (!landscape) count = std::min(count, MaxApps);
    factory_ = GetComponent<UiMiniStoreIconsPanelFactory>();
    layout_ = GetComponent<UiMiniStoreIconsPanelLayout>();
    if (auto* factory = factory_.Get()) factory->Initialize(count);
    if (auto* layout = layout_.Get()) layout->Initialize(count);
    if (auto* factory = factory_.Get()) {
        const auto& buttons = factory->Buttons();
        for (size_t i = 0; i < buttons.size() && i < entries.size(); ++i) {
            auto* icon = buttons[i].Get();
            const auto& entry = entries[i];
            // An empty entry is passed over without shifting the others, so its icon stays as the
            // template made it.
            if (!icon || !entry) continue;
            icon->SetOpenMethod(DeviceApps::DeviceApps::IsInstalled(entry->Id) ? ClickOperationType::RunApp
                                                                               : ClickOperationType::ExternalStore);
            icon->Initialize(entry, [this](UiMiniStoreAppIconButton& pressed) { OnIconClicked.Raise(pressed); });
        }
    }
    // Set before the signal, so listeners that ask IsInitialized get true.
    isInitialized_ = true;
    OnInitialize.Raise();
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore
