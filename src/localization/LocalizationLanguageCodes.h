#pragma once
// The language code tables of the package.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/DeviceLanguage.h"

namespace Quorvin::Localization::Core {

class LocalizationLanguageCodes {
public:
    // The package's code of a language; none for ChineseTraditional, Hindi and Unknown.
    static std::optional<std::string_view> CodeOf(Platform::DeviceLanguage language);
    // The language's name in itself where the package knows it.
    static std::optional<std::string_view> NativeNameOf(Platform::DeviceLanguage language);
    // Every language in value order.
    static const std::vector<Platform::DeviceLanguage>& AllLanguages();
};

}  // namespace Quorvin::Localization::Core
