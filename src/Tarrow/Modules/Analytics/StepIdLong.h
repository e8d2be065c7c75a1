#pragma once
// A milestone event family: a name template with one "{0}" sent only for the listed values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarrow::AnalyticsSystem {

class Manager;

class StepIdLong {
public:
    StepIdLong(std::string category, std::string idTemplate, std::vector<std::int64_t> possibleValues);

    // The filled name when the value is one of the milestones, else none.
    std::optional<std::string> Get(std::int64_t value) const;
    // Sends that name without parameters in the family's group; whether it sent.
    bool TrySend(Manager& manager, std::int64_t value) const;

    const std::string& Category() const { return category_; }

private:
    std::string category_;
    std::string idTemplate_;
    std::vector<std::int64_t> possibleValues_;
};

}  // namespace Tarrow::AnalyticsSystem
