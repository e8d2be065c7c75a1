#pragma once
// The ladder of day gaps over four preference functions. A prompt comes once the days since the
// version was first seen reach the sum of the gaps up to the next unused step plus the surplus a late
// step carried forward; each step is used once.

#include <functional>
#include <string>
#include <vector>

#include "Tarrow/Modules/InAppUpdates/IInAppUpdateStrategy.h"

namespace Tarrow::Modules::InAppUpdates {

class InAppUpdateStrategy final : public IInAppUpdateStrategy {
public:
    static constexpr const char* AlreadyUsedIndex = "InAppUpdates-UsedIndex";
    static constexpr const char* SurplusDaysAfterPopupShown = "InAppUpdates-SurplusDays";

    using IntGetter = std::function<int(const std::string&)>;
    using IntSetter = std::function<void(const std::string&, int)>;
    using ValueExistenceChecker = std::function<bool(const std::string&)>;
    using IntDeleter = std::function<void(const std::string&)>;

    // Raises std::invalid_argument naming the first missing function.
    InAppUpdateStrategy(IntGetter intGetter, IntSetter intSetter, ValueExistenceChecker valueExistenceChecker,
                        IntDeleter intDeleter, std::vector<int> daysToShow);

    bool TryShowPopup(int timeDiffSinceLastCheck) override;
    void SetupData() override;
    void DeleteData() override;

    const std::vector<int>& DaysToShow() const { return daysToShow_; }

private:
    IntGetter intGetter_;
    IntSetter intSetter_;
    ValueExistenceChecker valueExistenceChecker_;
    IntDeleter intDeleter_;
    std::vector<int> daysToShow_;
};

}  // namespace Tarrow::Modules::InAppUpdates
