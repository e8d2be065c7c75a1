/*
 * Maps the in-app update enumerations to text and back. One table per enumeration serves both
 * directions, ToString through NameOf and the lookups by name through Named, so the two cannot
 * drift apart. A new enumerator needs a row here and a larger array size.
 */
#include "platform/sdk/PlayInAppUpdateTypes.h"

#include <array>
#include <utility>

namespace Platform::Sdk {

namespace {

// A linear search; a value without a row gives "Unknown" and never null.
template <class E, std::size_t N>
const char* NameOf(const std::array<std::pair<E, const char*>, N>& names, E value) {
    for (const auto& [entry, name] : names)
        if (entry == value) return name;
    return "Unknown";
}

// The match is exact and case-sensitive, so "pending" gives none.
template <class E, std::size_t N>
std::optional<E> Named(const std::array<std::pair<E, const char*>, N>& names, std::string_view text) {
    for (const auto& [entry, name] : names)
        if (text == name) return entry;
    return std::nullopt;
}

// The stated size must equal the number of rows: a larger one would add entries with a null name,
// which Named cannot compare with text.
constexpr std::array<std::pair<UpdateAvailability, const char*>, 4> kAvailabilities{{
    {UpdateAvailability::Unknown, "Unknown"},
    {UpdateAvailability::UpdateNotAvailable, "UpdateNotAvailable"},
    {UpdateAvailability::UpdateAvailable, "UpdateAvailable"},
    {UpdateAvailability::DeveloperTriggeredUpdateInProgress, "DeveloperTriggeredUpdateInProgress"},
}};

// "Unknown" is a row here, so the text parses to the enumerator, although NameOf also returns it
// for values without a row.
constexpr std::array<std::pair<AppUpdateStatus, const char*>, 8> kStatuses{{
    {AppUpdateStatus::Unknown, "Unknown"},
    {AppUpdateStatus::Pending, "Pending"},
    {AppUpdateStatus::Downloading, "Downloading"},
    {AppUpdateStatus::Downloaded, "Downloaded"},
    {AppUpdateStatus::Installing, "Installing"},
    {AppUpdateStatus::Installed, "Installed"},
    {AppUpdateStatus::Failed, "Failed"},
    {AppUpdateStatus::Canceled, "Canceled"},
}};

// No row is called "Unknown", so what ToString gives for an unlisted code does not parse back.
constexpr std::array<std::pair<AppUpdateErrorCode, const char*>, 6> kErrors{{
    {AppUpdateErrorCode::NoError, "NoError"},
    {AppUpdateErrorCode::ErrorUnknown, "ErrorUnknown"},
    {AppUpdateErrorCode::ErrorApiNotAvailable, "ErrorApiNotAvailable"},
    {AppUpdateErrorCode::ErrorUpdateUnavailable, "ErrorUpdateUnavailable"},
    {AppUpdateErrorCode::ErrorUserCanceled, "ErrorUserCanceled"},
    {AppUpdateErrorCode::ErrorInternalError, "ErrorInternalError"},
}};

}  // namespace

const char* ToString(UpdateAvailability availability) {
    return NameOf(kAvailabilities, availability);
}

const char* ToString(AppUpdateStatus status) {
    return NameOf(kStatuses, status);
}

const char* ToString(AppUpdateErrorCode code) {
    return NameOf(kErrors, code);
}

std::optional<UpdateAvailability> UpdateAvailabilityNamed(std::string_view name) {
    return Named(kAvailabilities, name);
}

std::optional<AppUpdateStatus> AppUpdateStatusNamed(std::string_view name) {
    return Named(kStatuses, name);
}

std::optional<AppUpdateErrorCode> AppUpdateErrorCodeNamed(std::string_view name) {
    return Named(kErrors, name);
}

}  // namespace Platform::Sdk
