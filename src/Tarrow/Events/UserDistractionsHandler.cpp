#include "UserDistractionsHandler.h"

#include <vector>

namespace Tarrow {

void UserDistractionsHandler::EnqueueDistraction(DistractionAction action, std::int32_t priority) {
    // The search compares as 64-bit values, so a negative request matches no stored (unsigned) entry.
    std::int32_t value = priority;
    while (value >= 0 && distractions_.contains(static_cast<std::uint32_t>(value)))
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + 1u);
    // A negative value wraps to 2^32 + value; when that is taken the entry is refused.
    distractions_.try_emplace(static_cast<std::uint32_t>(value), std::move(action));
}

void UserDistractionsHandler::DequeueDistraction(const DistractionAction& action) {
    std::erase_if(distractions_, [&](const auto& entry) { return entry.second.SameAs(action); });
}

void UserDistractionsHandler::DistractUser() {
    if (distractions_.empty()) return;
    std::vector<Distraction> pass;
    for (const auto& [priority, action] : distractions_) pass.push_back({priority, action});
    for (const auto& entry : pass) {
        if (!entry.Action) continue;
        if (entry.Action()) {
            // The action may have dequeued itself already; then there is nothing left to remove.
            auto it = distractions_.find(entry.Priority);
            if (it != distractions_.end() && it->second.SameAs(entry.Action)) distractions_.erase(it);
            return;
        }
    }
}

std::string UserDistractionsHandler::LogOfDistractions(std::string& builder) const {
    builder.clear();
    for (const auto& [priority, action] : distractions_)
        builder += "Priority: " + std::to_string(priority) + " Name: " + action.Name() + "\n";
    return builder;
}

}  // namespace Tarrow
