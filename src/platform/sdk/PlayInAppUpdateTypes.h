#pragma once
// Google Play in-app updates' values as the desktop stand-in answers them: the availability of an
// update, the status of an update request and the error codes of failed operations.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform::Sdk {

enum class UpdateAvailability : std::int32_t {
    Unknown = 0,
    UpdateNotAvailable = 1,
    UpdateAvailable = 2,
    DeveloperTriggeredUpdateInProgress = 3,
};

enum class AppUpdateStatus : std::int32_t {
    Unknown = 0,
    Pending = 1,
    Downloading = 2,
    Downloaded = 3,
    Installing = 4,
    Installed = 5,
    Failed = 6,
    Canceled = 7,
};

enum class AppUpdateType : std::int32_t { Immediate = 0, Flexible = 1 };

enum class AppUpdateErrorCode : std::int32_t {
    NoError = 0,
    ErrorUnknown = 1,
    ErrorApiNotAvailable = 2,
    ErrorUpdateUnavailable = 3,
    ErrorUserCanceled = 4,
    ErrorInternalError = 5,
};

// What a successful information request tells.
struct AppUpdateInfo {
    UpdateAvailability Availability = UpdateAvailability::UpdateNotAvailable;
    std::int32_t AvailableVersionCode = 0;
    std::int32_t UpdatePriority = 0;
};

const char* ToString(UpdateAvailability availability);
const char* ToString(AppUpdateStatus status);
const char* ToString(AppUpdateErrorCode code);
// By the names above; none for any other text.
std::optional<UpdateAvailability> UpdateAvailabilityNamed(std::string_view name);
std::optional<AppUpdateStatus> AppUpdateStatusNamed(std::string_view name);
std::optional<AppUpdateErrorCode> AppUpdateErrorCodeNamed(std::string_view name);

}  // namespace Platform::Sdk
