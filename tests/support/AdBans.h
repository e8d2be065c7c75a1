#pragma once
// How many visibility bans the process-wide registry holds for an ad kind.

#include <cstddef>

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"

inline std::size_t AdBanCount(Tarrow::QVAdType type) {
    const auto& map = Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager::BanMap();
    const auto kind = map.find(type);
    return kind == map.end() ? 0 : kind->second.size();
}
