/*
 * Builds a two-column table when the page starts, with the app name on the left and the True or
 * False of DeviceApps::IsInstalled on the right. The test app comes first, then the non-null
 * entries of one platform's database.
 */
#include "Tarrow/Modules/DeviceApps/DeviceAppsDebugMenuPage.h"

#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Modules/CrossPromotion/Const.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::DeviceApps {

namespace {

const DebugMenu::DebugPageRegistrar<DeviceAppsDebugMenuPage> registrar;

std::string Installed(const std::string& id) {
    return DeviceApps::IsInstalled(id) ? "True" : "False";
}

}  // namespace

void DeviceAppsDebugMenuPage::Start() {
    AddText("<b>App name</b>", std::string("<b>Is installed</b>"));
    const std::string testApp(CrossPromotion::Const::TestAppId);
    AddText(testApp, Installed(testApp));
    const auto* config = TarrowConfig::Instance();
    // Without a config, or without a database below, the page keeps the heading and the test app's
    // row.
    if (!config) return;
    const auto& database = Native::IsAndroid ? config->CrossPromo.AndroidDatabase : config->CrossPromo.IosDatabase;
    if (!database) return;
    for (const auto& entry : database->Entries())
        if (entry) AddText(entry->AppName, Installed(entry->Id));
}

}  // namespace Tarrow::Modules::DeviceApps
