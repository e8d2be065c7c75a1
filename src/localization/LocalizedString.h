#pragma once
// A key record that panels hold; its text shows the key itself when the key is missing.

#include <string>

namespace Quorvin::Localization::Components {

struct LocalizedString {
    std::string localizationKey;

    std::string ToString() const;
};

}  // namespace Quorvin::Localization::Components
