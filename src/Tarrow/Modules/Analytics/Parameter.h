#pragma once
// One event parameter: a name sent as given and exactly one value. A backend reads the double first,
// then the integer, then the text; a parameter with none of them is a caller's fault the backends report.

#include <cstdint>
#include <optional>
#include <string>

namespace Tarrow::AnalyticsSystem {

struct Parameter {
    std::string Id;
    std::optional<std::string> StringValue;
    std::optional<std::int64_t> LongValue;
    std::optional<double> DoubleValue;

    Parameter() = default;
    Parameter(std::string id, std::string value) : Id(std::move(id)), StringValue(std::move(value)) {}
    Parameter(std::string id, const char* value) : Id(std::move(id)), StringValue(std::string(value)) {}
    Parameter(std::string id, std::int64_t value) : Id(std::move(id)), LongValue(value) {}
    Parameter(std::string id, double value) : Id(std::move(id)), DoubleValue(value) {}

    bool HasValue() const { return DoubleValue || LongValue || StringValue; }
    bool operator==(const Parameter&) const = default;
};

}  // namespace Tarrow::AnalyticsSystem
