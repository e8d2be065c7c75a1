#pragma once
// The library's version text: the "tarrow-version" text resource that the build writes, read through
// the asset store registered in ServiceLocator<Engine::AssetStore>. Kept once read; a missing resource
// is looked for again (and logged again) on every Get.

#include <optional>
#include <string>
#include <string_view>

namespace Tarrow::Versioning {

class Version {
public:
    static constexpr std::string_view ResourcesPathVersion = "tarrow-version";

    // The version text, or the empty text (logged) while the resource is missing.
    static std::string Get();
    static bool IsValid() { return cacheVersionFile.has_value(); }
    // Reads the resource unless it has been read.
    static void LoadFile();

    // Forgets the text read, as at the start of the process.
    static void ResetForTests() { cacheVersionFile.reset(); }

private:
    static inline std::optional<std::string> cacheVersionFile;
};

}  // namespace Tarrow::Versioning
