#pragma once
// The installation date of an installation from before the version history: the engagement record's.

#include "Tarrow/Time/DateTime.h"

namespace Tarrow::Modules::InstallationInfo {

class FirstInstallationTimeMigrator {
public:
    // False and the default date when there is no readable engagement record; an unreadable one is
    // logged and counts as none.
    static bool MigrateInstallationTime(DateTime& installationTime);
};

}  // namespace Tarrow::Modules::InstallationInfo
