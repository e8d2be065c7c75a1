#pragma once
// The parsed sharing configuration: app names in priority order, for the US and for everywhere else;
// a list that is absent was not in the configuration.
#include <optional>
#include <string>
#include <vector>

namespace Tarrow {

struct ShareConfig {
    std::optional<std::vector<std::string>> SharingAppPriorityUS;
    std::optional<std::vector<std::string>> SharingAppPriority;
};

}  // namespace Tarrow
