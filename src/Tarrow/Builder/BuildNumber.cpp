/*
 * Reads the build number from a text asset and keeps it for later calls. GetBuildNumber fetches
 * the text, Parse converts it. The first call has to come after the asset store is registered,
 * because a 0 from a failed read is cached too.
 */
#include "BuildNumber.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/Assets/AssetStore.h"

namespace Tarrow::Builder {

std::int32_t BuildNumber::GetBuildNumber() {
    if (cachedBuildNumber) return *cachedBuildNumber;
    std::optional<std::string> text;
    if (const auto assets = ServiceLocator<Engine::AssetStore>::Instance()) text = assets->LoadText(fileName);
    cachedBuildNumber = text ? Parse(std::string_view(*text)) : Parse(std::nullopt);
    return *cachedBuildNumber;
}

std::int32_t BuildNumber::Parse(std::optional<std::string_view> resourceText) {
    try {
        // Thrown inside the try so that a missing resource takes the same log-and-return-0 path as
        // bad text.
        if (!resourceText) throw std::runtime_error("No resource named " + std::string(fileName));
        std::int32_t number = 0;
        const char* end = resourceText->data() + resourceText->size();
        auto [rest, error] = std::from_chars(resourceText->data(), end, number);
        // from_chars stops at the first character it cannot use: "12a" yields 12 with rest before
        // end, and is rejected.
        if (error != std::errc() || rest != end || resourceText->empty())
            throw std::invalid_argument("The build number \"" + std::string(*resourceText) + "\" is not a decimal number");
        return number;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return 0;
    }
}

}  // namespace Tarrow::Builder
