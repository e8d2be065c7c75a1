/*
 * Plain data for one notification: a message key and two icon ids.
 */
#pragma once

#include <string>

#include "Tarrow/Configuration/LocalizationString.h"

namespace Tarrow {

struct LocalizedNotificationDefinition {
    LocalizationString Message;
    std::string LargeIconId;
    std::string IconId;
};

}  // namespace Tarrow
