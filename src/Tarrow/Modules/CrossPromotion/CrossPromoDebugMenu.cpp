/*
 * Builds the cross promotion debug page: Start clears it, then adds two buttons and one long text.
 * The text and the dump are static and read the module afresh on each call; the text also reads
 * the library configuration and asks which games are installed. The module and the configuration
 * may be absent, and their parts then show as empty or zero. The page's own state is the handle to
 * the mini store panel, looked up when the button is pressed.
 */
#include "Tarrow/Modules/CrossPromotion/CrossPromoDebugMenu.h"

#include <cstdio>

#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"
#include "Tarrow/Modules/CrossPromotion/SortingProviders/RemoteConfigSortingProvider.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanel.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Utilities/DebugColorHelper.h"

namespace Tarrow::Modules::CrossPromotion {

namespace {

// Nothing reads this object: it exists for what its constructor does at static initialization, so
// it must stay.
const DebugMenu::DebugPageRegistrar<CrossPromoDebugMenu> registrar;

std::string Bold(const std::string& text) {
    return "<b>" + text + "</b>";
}

// Pads to two digits: 7 gives "07" and 123 stays "123". The buffer holds the 20 digits of the
// largest 64-bit number and the terminator.
std::string Numbered(size_t number) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%02zu", number);
    return digits;
}

const std::string kRule(20, '-');

}  // namespace

// Reads the resource provider's list and not the module's sorted one, so games the sorting left
// out appear too, each marked true.
std::string CrossPromoDebugMenu::SortingProviderDump() {
    SortingProviders::RemoteConfigSortingProvider::ConfigData data;
    if (const auto* module = CrossPromo::Instance(); module && module->ResourceProvider())
        if (const auto* entries = module->ResourceProvider()->Entries())
            for (const auto& entry : *entries)
                if (entry) data.emplace_back(entry->Id, true);
    return SortingProviders::RemoteConfigSortingProvider::ToJson(data);
}

std::string CrossPromoDebugMenu::DataText() {
    std::string text = Bold("Database Entries: ") + "\n";
    if (const auto* config = TarrowConfig::Instance()) {
        // A platform other than Android shows the iOS database here.
        const auto& database = Native::IsAndroid ? config->CrossPromo.AndroidDatabase : config->CrossPromo.IosDatabase;
        if (database)
            for (const auto& entry : database->Entries())
                if (entry) text += entry->ToString() + "\n";
    }
    text += "\n" + Bold("Game Entry Data") + "\n" + kRule + "\n";
    const auto* module = CrossPromo::Instance();
    text += "Featured Icon index: " + std::to_string(module ? module->Counter() : 0) + "\n";
    text += "ResourceProvider: " +
            (module && module->ResourceProvider() ? module->ResourceProvider()->TypeName() : std::string()) + "\n";
    text += "SortingProvider: " +
            (module && module->SortingProvider() ? module->SortingProvider()->TypeName() : std::string()) + "\n";
    text += kRule + "\n" + Bold("Original Data") + "\n";
    if (module && module->ResourceProvider())
        if (const auto* entries = module->ResourceProvider()->Entries()) {
            // Null entries are counted but not printed, so a number is the place in the list: A,
            // null, B prints 01 and 03.
            size_t number = 0;
            for (const auto& entry : *entries) {
                ++number;
                if (entry) text += Numbered(number) + ". " + entry->AppName + ", " + entry->Id + "\n";
            }
        }
    text += kRule + "\n" + Bold("Sorted Data") + "\n";
    if (module) {
        size_t number = 0;
        // This list has been through the sorting provider, so it can be shorter than the one
        // above, and its numbers are places in display order.
        for (const auto& entry : module->Entries()) {
            ++number;
            if (!entry) continue;
            const bool installed = DeviceApps::DeviceApps::IsInstalled(entry->Id);
            text += Numbered(number) + ". " + entry->AppName + ", " + entry->Id + ", " +
                    (installed ? DebugColorHelper::Yellow("installed") : DebugColorHelper::Green("new")) + "\n";
        }
    }
    return text;
}

void CrossPromoDebugMenu::OpenMiniStore() {
    // Looked up only while the handle is empty; without a panel the press does nothing.
    if (!miniStore_) miniStore_ = Ui::MoreGamesMiniStore::UiMiniStoreIconsPanel::Instance();
    if (auto* panel = miniStore_.Get()) panel->Open(this, true);
}

void CrossPromoDebugMenu::Start() {
    ClearPage();
    AddButton("Open Mini Store", Bind("OpenMiniStore", [this] { OpenMiniStore(); }));
    AddButton("Dump RCSortingProvider structure", Bind("DumpSortingProvider", [] { Debug::Log(SortingProviderDump()); }));
    // Passed as a function and not as a finished string, so the text can be built again after the
    // module's state changes.
    AddLongText("Data", [] { return DataText(); });
}

}  // namespace Tarrow::Modules::CrossPromotion
