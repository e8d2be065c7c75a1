#pragma once
// The ad kinds as an earlier version of the library named them, kept only to read what that version
// stored. Same names and numbers as the current kinds.

#include <array>
#include <string_view>
#include <utility>

#include "Tarrow/Utilities/EnumNames.h"

namespace Tarrow::Advertisement {

enum class QVAdType {
    Interstitial = 0,
    RewardedVideo = 1,
    MediumRect = 2,
    Banner = 3,
};

}  // namespace Tarrow::Advertisement

namespace Tarrow {

template <>
struct EnumTable<Advertisement::QVAdType> {
    static constexpr std::array<std::pair<Advertisement::QVAdType, std::string_view>, 4> Entries{{
        {Advertisement::QVAdType::Interstitial, "Interstitial"},
        {Advertisement::QVAdType::RewardedVideo, "RewardedVideo"},
        {Advertisement::QVAdType::MediumRect, "MediumRect"},
        {Advertisement::QVAdType::Banner, "Banner"},
    }};
};

}  // namespace Tarrow
