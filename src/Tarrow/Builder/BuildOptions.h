#pragma once
// Switches fixed when the app is built (CMake options HEARTS_BUILD_DEBUG_MENU, HEARTS_BUILD_WITHOUT_ADS,
// HEARTS_BUILD_DO_NOT_FETCH_REMOTE_CONFIG); all off in the shipped build.

#include <vector>

#include "Tarrow/Builder/BuildOption.h"

#ifndef HEARTS_BUILD_DEBUG_MENU
#define HEARTS_BUILD_DEBUG_MENU 0
#endif
#ifndef HEARTS_BUILD_WITHOUT_ADS
#define HEARTS_BUILD_WITHOUT_ADS 0
#endif
#ifndef HEARTS_BUILD_DO_NOT_FETCH_REMOTE_CONFIG
#define HEARTS_BUILD_DO_NOT_FETCH_REMOTE_CONFIG 0
#endif

namespace Tarrow::Builder {

class BuildOptions {
public:
    static constexpr bool DebugMenuEnabled = HEARTS_BUILD_DEBUG_MENU != 0;
    static constexpr bool WithoutAdsMode = HEARTS_BUILD_WITHOUT_ADS != 0;
    static constexpr bool DoNotFetchRemoteConfig = HEARTS_BUILD_DO_NOT_FETCH_REMOTE_CONFIG != 0;

    // The options this build enables, made on the first call and kept.
    static const std::vector<BuildOption>& GetBuildOptions() {
        static const std::vector<BuildOption> Options = [] {
            std::vector<BuildOption> options;
            if (DebugMenuEnabled) options.push_back(BuildOption::DebugMenu);
            if (WithoutAdsMode) options.push_back(BuildOption::WithoutAds);
            if (DoNotFetchRemoteConfig) options.push_back(BuildOption::DoNotFetchRemoteConfig);
            return options;
        }();
        return Options;
    }
};

}  // namespace Tarrow::Builder
