/*
 * Turns a number into an event name by exact match against a fixed list, and sends that name
 * through the manager.
 */
#include "StepIdLong.h"

#include <algorithm>

#include "Tarrow/Modules/Analytics/Manager.h"
#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow::AnalyticsSystem {

StepIdLong::StepIdLong(std::string category, std::string idTemplate, std::vector<std::int64_t> possibleValues)
    : category_(std::move(category)), idTemplate_(std::move(idTemplate)), possibleValues_(std::move(possibleValues)) {}

std::optional<std::string> StepIdLong::Get(std::int64_t value) const {
    if (std::find(possibleValues_.begin(), possibleValues_.end(), value) == possibleValues_.end()) return std::nullopt;
    return TextFormat::Format(idTemplate_, value);
}

bool StepIdLong::TrySend(Manager& manager, std::int64_t value) const {
    const auto name = Get(value);
    // False covers both an unlisted value and a template that fills to an empty name, so neither
    // reaches the manager.
    if (!name || name->empty()) return false;
    manager.SendEvent(category_, *name, {});
    return true;
}

}  // namespace Tarrow::AnalyticsSystem
