/*
 * Gives the Firebase enumerations their names as text. The overloads return string literals, so a
 * result stays valid for the whole run and must not be freed. The switches have no default label,
 * which lets a compiler that checks enum switches point out an enumerator without a case; a new
 * enumerator needs its case here.
 */
#include "FirebaseTypes.h"

namespace Platform::Sdk {

const char* ToString(FirebaseLogLevel level) {
    switch (level) {
        case FirebaseLogLevel::Verbose:
            return "Verbose";
        case FirebaseLogLevel::Debug:
            return "Debug";
        case FirebaseLogLevel::Info:
            return "Info";
        case FirebaseLogLevel::Warning:
            return "Warning";
        case FirebaseLogLevel::Error:
            return "Error";
        case FirebaseLogLevel::Assert:
            return "Assert";
    }
    // Reached by a value outside the enumeration, such as 6 cast to FirebaseLogLevel, whose last
    // enumerator is 5.
    return "Unknown";
}

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "Unknown";
}

const char* ToString(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "Unknown";
}

const char* ToString(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid:
            return "Invalid";
        case FetchFailureReason::Throttled:
            return "Throttled";
        case FetchFailureReason::Error:
            return "Error";
    }
    return "Unknown";
}

}  // namespace Platform::Sdk
