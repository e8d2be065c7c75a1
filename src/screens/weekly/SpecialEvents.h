#pragma once
// Holidays that override the week's card back: each names a day and month and the image it offers.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Hearts {

struct SpecialEvent {
    std::string eventId;
    int day = 1;
    int month = 1;
    // The card-back image offered; none, or not an image: the event counts as not found.
    std::optional<std::string> asset;
};

class SpecialEvents {
public:
    std::vector<SpecialEvent> holidays;

    // The first holiday with that id; none when there is none or it has no image.
    std::optional<std::string> GetAssetBasedOnID(const std::string& eventId) const;
    // The first holiday whose date this year falls in the given week; a day and month that are no
    // date this year (29 February in a common year) are skipped.
    std::optional<std::string> GetAssetBasedOnCurrentWeek(int weekIndex, std::chrono::year year) const;
    // The week of the year, weeks starting on Monday and week 1 being the first full week; the days
    // before it belong to the last week of the year before (52 or 53).
    static int GetWeekNumberOfYear(std::chrono::year_month_day date);
};

}  // namespace Hearts
