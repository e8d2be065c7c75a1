#pragma once
// One recorded call of an outside-SDK stand-in. Argument kinds stay apart (a long is not a double is not a
// text) so tests can assert exactly what the real SDK would have received.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Sdk {

using SdkValue = std::variant<std::int64_t, double, std::string>;

struct SdkCall {
    std::int64_t Sequence = 0;  // process-wide order of all stand-in calls
    std::int64_t Frame = 0;
    double Time = 0;  // virtual-clock seconds
    std::string Sdk;
    std::string Method;
    std::vector<SdkValue> Arguments;
};

}  // namespace Platform::Sdk
