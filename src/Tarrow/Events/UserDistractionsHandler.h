#pragma once
// The queue of services waiting to interrupt the user (a rating prompt, a permission request, an
// update). At a good moment the entries are offered the moment from the highest priority down until one
// of them actually interrupts; at most one does per moment. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Tarrow/Events/Delegate.h"

namespace Tarrow {

class UserDistractionsHandler {
public:
    // Returns true when it has interrupted the user.
    using DistractionAction = Delegate<bool()>;

    struct Distraction {
        std::uint32_t Priority = 0;
        DistractionAction Action;
    };

    // A priority already taken moves the new entry up to the next free value, so it runs first.
    void EnqueueDistraction(DistractionAction action, std::int32_t priority);
    // Removes every entry of that action, whatever its priority.
    void DequeueDistraction(const DistractionAction& action);
    // One pass over a copy of the queue; an action's exception ends the pass and reaches the caller.
    void DistractUser();

    // Clears the builder, writes "Priority: {0} Name: {1}" per entry, highest first, and returns the text.
    std::string LogOfDistractions(std::string& builder) const;

    size_t Count() const { return distractions_.size(); }

private:
    // Two entries with the same priority count as the same entry.
    std::map<std::uint32_t, DistractionAction, std::greater<>> distractions_;
};

}  // namespace Tarrow
