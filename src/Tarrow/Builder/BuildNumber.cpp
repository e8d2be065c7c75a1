#include "BuildNumber.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "Tarrow/Logging/Debug.h"

#ifndef HEARTS_BUILD_NUMBER
#define HEARTS_BUILD_NUMBER "0"
#endif

namespace Tarrow::Builder {

std::int32_t BuildNumber::GetBuildNumber() {
    if (!cachedBuildNumber) cachedBuildNumber = Parse(std::string_view(HEARTS_BUILD_NUMBER));
    return *cachedBuildNumber;
}

std::int32_t BuildNumber::Parse(std::optional<std::string_view> resourceText) {
    try {
        if (!resourceText) throw std::runtime_error("No resource named " + std::string(fileName));
        std::int32_t number = 0;
        const char* end = resourceText->data() + resourceText->size();
        auto [rest, error] = std::from_chars(resourceText->data(), end, number);
        if (error != std::errc() || rest != end || resourceText->empty())
            throw std::invalid_argument("The build number \"" + std::string(*resourceText) + "\" is not a decimal number");
        return number;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return 0;
    }
}

}  // namespace Tarrow::Builder
