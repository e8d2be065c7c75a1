#pragma once
// The Firebase SDK's enumerations as the stand-ins answer them; the values are the SDK's own.

#include <cstdint>

namespace Platform::Sdk {

enum class FirebaseLogLevel : std::int32_t { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Assert = 5 };

// Available is the only success; every other value is a failure.
enum class DependencyStatus : std::int32_t { Available = 0, UnavailableMissing = 1, UnavailableOther = 2 };

enum class LastFetchStatus : std::int32_t { Success = 0, Failure = 1, Pending = 2 };

enum class FetchFailureReason : std::int32_t { Invalid = 0, Throttled = 1, Error = 2 };

const char* ToString(FirebaseLogLevel level);
const char* ToString(DependencyStatus status);
const char* ToString(LastFetchStatus status);
const char* ToString(FetchFailureReason reason);

}  // namespace Platform::Sdk
