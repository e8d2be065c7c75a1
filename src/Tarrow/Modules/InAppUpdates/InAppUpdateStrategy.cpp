/*
 * Walks a list of day gaps and decides whether an update prompt is due, keeping all progress in
 * two stored integers reached through the injected functions. SetupData has to run before the
 * first TryShowPopup so that both values exist, and DeleteData removes them again.
 */
#include "Tarrow/Modules/InAppUpdates/InAppUpdateStrategy.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Tarrow::Modules::InAppUpdates {

namespace {

// Runs inside the constructor's initialiser list, so an empty function stops construction and no
// strategy object exists without its four functions.
template <class F>
F Required(F function, const char* name) {
    if (!function) throw std::invalid_argument(name);
    return function;
}

int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

InAppUpdateStrategy::InAppUpdateStrategy(IntGetter intGetter, IntSetter intSetter,
                                         ValueExistenceChecker valueExistenceChecker, IntDeleter intDeleter,
                                         std::vector<int> daysToShow)
    : intGetter_(Required(std::move(intGetter), "intGetter")),
      intSetter_(Required(std::move(intSetter), "intSetter")),
      valueExistenceChecker_(Required(std::move(valueExistenceChecker), "valueExistenceChecker")),
      intDeleter_(Required(std::move(intDeleter), "intDeleter")),
      daysToShow_(std::move(daysToShow)) {}

bool InAppUpdateStrategy::TryShowPopup(int timeDiffSinceLastCheck) {
    const std::int64_t used = intGetter_(AlreadyUsedIndex);
    const std::int64_t surplus = intGetter_(SurplusDaysAfterPopupShown);
    // Stored values and remote gaps are outside input: the sums are wide enough never to wrap.
    std::int64_t sum = 0;
    // With gaps {1, 3}, index -1 and surplus 0, day 2 passes step 0 (2 >= 1) and stores surplus 1
    // and index 0. Step 1 then needs 4 + 1 = 5 days.
    for (std::size_t i = 0; i < daysToShow_.size(); ++i) {
        sum += daysToShow_[i];
        // The cast keeps the comparison signed: against an unsigned i, the starting index -1 would
        // become huge and no step would ever pass.
        if (static_cast<std::int64_t>(i) > used && timeDiffSinceLastCheck >= sum + surplus) {
            intSetter_(SurplusDaysAfterPopupShown, Clamped(timeDiffSinceLastCheck - sum));
            intSetter_(AlreadyUsedIndex, Clamped(used + 1));
            return true;
        }
    }
    return false;
}

void InAppUpdateStrategy::SetupData() {
    // -1 lets step 0 pass the "i > used" test. Values that exist are kept, so calling this on each
    // start does not restart the ladder.
    if (!valueExistenceChecker_(AlreadyUsedIndex)) intSetter_(AlreadyUsedIndex, -1);
    if (!valueExistenceChecker_(SurplusDaysAfterPopupShown)) intSetter_(SurplusDaysAfterPopupShown, 0);
}

void InAppUpdateStrategy::DeleteData() {
    intDeleter_(AlreadyUsedIndex);
    intDeleter_(SurplusDaysAfterPopupShown);
}

}  // namespace Tarrow::Modules::InAppUpdates
