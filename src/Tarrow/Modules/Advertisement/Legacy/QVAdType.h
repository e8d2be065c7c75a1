#pragma once
// The ad kinds under their old namespace, as old stored data names them; read only by the import of
// that data. Same names and values as Tarrow::QVAdType.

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
