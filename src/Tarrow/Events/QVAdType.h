/*
 * Names the four ad placements and gives each its text, so code holding a value can look up its
 * name.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Tarrow/Utilities/EnumNames.h"

namespace Tarrow {

enum class QVAdType {
    Interstitial = 0,
    RewardedVideo = 1,
    MediumRect = 2,
    Banner = 3,  // the footer banner
};

// A new enumerator needs a row here and a larger array size.
template <>
struct EnumTable<QVAdType> {
    static constexpr std::array<std::pair<QVAdType, std::string_view>, 4> Entries{{
        {QVAdType::Interstitial, "Interstitial"},
        {QVAdType::RewardedVideo, "RewardedVideo"},
        {QVAdType::MediumRect, "MediumRect"},
        {QVAdType::Banner, "Banner"},
    }};
};

}  // namespace Tarrow
