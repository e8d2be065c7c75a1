#pragma once
// Picks the old store for the running platform: only an iOS build outside the editor has one.

#include <memory>

#include "game_analytics/IiOSNativeSystemPreferences.h"

namespace Hearts {

class FactoryPrefsIosSystem {
public:
    static std::shared_ptr<IiOSNativeSystemPreferences> CreatePrefsSystemForThisPlatform();
};

}  // namespace Hearts
