/*
 * Fills a debug menu page once, in Start, from the InstallationInfo summaries, so later changes do
 * not show on an open page.
 */
#include "Tarrow/Modules/InstallationInfo/InstallationInfoDebugPage.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Modules/InstallationInfo/InstallationInfo.h"

namespace Tarrow::Modules::InstallationInfo {

namespace {
// Nothing here uses this object by name: it is there for what its construction does during static
// initialisation.
const DebugMenu::DebugPageRegistrar<InstallationInfoDebugPage> registrar;
}

void InstallationInfoDebugPage::Start() {
    AddText("Launch Type", std::string(EnumNames::ToString(InstallationInfo::LaunchType())));
    AddText("Previous Version", InstallationInfo::PreviousVersion().ToString());
    AddLongText("Installation History", InstallationInfo::HistoryString());
}

}  // namespace Tarrow::Modules::InstallationInfo
