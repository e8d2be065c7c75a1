#pragma once
// The older custom-events design's counted activities and metrics, stored as their numbers.

#include <cstdint>

namespace Tarrow::OldQVCustomEvents {

enum class QVCustomEventTriggerType : std::int32_t {
    ENDGAME = 0,
    INTERSTITIAL = 1,
    STARTSESSION = 2,
    DAILYSESSION = 3,
    SECONDSPLAYED = 4,
};

// The same numbers and meanings as the first seven current metrics.
enum class QVMetric : std::int32_t {
    LAUNCH_DAYS = 0,
    MINUTES_PLAYED = 1,
    LAUNCHES = 2,
    END_GAME_SCREEN = 3,
    INTERSTITIAL_RATIO = 4,
    ALL_ADS_RATIO = 5,
    DAYS_AFTER_INSTALL = 6,
};

}  // namespace Tarrow::OldQVCustomEvents
