/*
 * Numbers the states of an update with fixed 32-bit values and turns each into its name for
 * display.
 */
#pragma once
// Where the platform's update flow stands.

#include <cstdint>

namespace Tarrow::Modules::InAppUpdates {

enum class UpdateState : std::int32_t {
    NotAvailable = 0,
    Available = 1,
    Downloading = 2,
    Downloaded = 3,
    Installing = 4,
    Installed = 5,
    Pending = 6,
    Cancelled = 7,
    Failed = 8,
};

inline const char* ToString(UpdateState state) {
    switch (state) {
        case UpdateState::NotAvailable: return "NotAvailable";
        case UpdateState::Available: return "Available";
        case UpdateState::Downloading: return "Downloading";
        case UpdateState::Downloaded: return "Downloaded";
        case UpdateState::Installing: return "Installing";
        case UpdateState::Installed: return "Installed";
        case UpdateState::Pending: return "Pending";
        case UpdateState::Cancelled: return "Cancelled";
        case UpdateState::Failed: return "Failed";
    }
    // Reached only by a number cast to the enum that matches no enumerator. The switch has no
    // default, so compilers that check enum switches can point out a state added without a name.
    return "NotAvailable";
}

}  // namespace Tarrow::Modules::InAppUpdates
