#pragma once
// One named rule: a precondition (Limit) and alternatives (Conditions), at least one of which must
// pass. Both are required; a rule read without one of them is kept as read so that the set's reader can
// reject it. Two rules are equal when their names are, ignoring letter case.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Tarrow/Modules/CustomEventLib/ListOfRule.h"
#include "Tarrow/Modules/CustomEventLib/Rule.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::CustomEvents {

struct ComposedRule {
    std::optional<std::string> Name;
    // None when the JSON lacks them.
    std::optional<std::vector<ListOfRule>> Conditions;
    std::optional<Rule> Limit;

    bool Check(ICustomEventLib& eventLib) const;
    bool IsComplete() const { return Conditions.has_value() && Limit.has_value(); }
    std::string ToString() const { return Name.value_or(std::string()); }

    // Missing rules count as equal to each other and to nothing else.
    static bool Equals(const std::optional<ComposedRule>& left, const std::optional<ComposedRule>& right);
    bool operator==(const ComposedRule& other) const;
};

}  // namespace Tarrow::CustomEvents

template <>
struct Tarrow::JsonContract<Tarrow::CustomEvents::ComposedRule> {
    using R = Tarrow::CustomEvents::ComposedRule;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Name", &R::Name), JsonField("Conditions", &R::Conditions),
                               JsonField("Limit", &R::Limit));
    }
};
