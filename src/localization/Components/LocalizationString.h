#pragma once
// The library's key record for its localized components.

#include <string>

namespace Tarrow {

struct LocalizationString {
    std::string LocalizationId;
};

}  // namespace Tarrow
