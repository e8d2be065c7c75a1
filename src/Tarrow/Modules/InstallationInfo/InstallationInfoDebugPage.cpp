#include "Tarrow/Modules/InstallationInfo/InstallationInfoDebugPage.h"

#include "Tarrow/Modules/InstallationInfo/InstallationInfo.h"

namespace Tarrow::Modules::InstallationInfo {

void InstallationInfoDebugPage::OnStart() {
    AddText("Launch Type", EnumNames::ToString(InstallationInfo::LaunchType()));
    AddText("Previous Version", InstallationInfo::PreviousVersion().ToString());
    AddLongText("Installation History", InstallationInfo::HistoryString());
}

}  // namespace Tarrow::Modules::InstallationInfo
