#pragma once
// The build number: the decimal text of the "build_number" text resource, which the build writes (CMake
// cache variable HEARTS_BUILD_NUMBER, by default the git commit count), read through the asset store
// registered in ServiceLocator<Engine::AssetStore>. Read once and cached, 0 included.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarrow::Builder {

class BuildNumber {
public:
    static constexpr std::string_view fileName = "build_number";

    static std::int32_t GetBuildNumber();
    // The number a resource text holds in decimal digits; 0 (with the exception logged) for a missing
    // resource or any other text.
    static std::int32_t Parse(std::optional<std::string_view> resourceText);

    // Forgets the number read, as at the start of the process.
    static void ResetForTests() { cachedBuildNumber.reset(); }

private:
    static inline std::optional<std::int32_t> cachedBuildNumber;
};

}  // namespace Tarrow::Builder
