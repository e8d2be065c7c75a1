#pragma once
// One named rule of the older design with its alternatives and its limit. Rules are told apart by
// identity, not by name, so a rules file may hold one name twice.

#include <string>
#include <tuple>

#include "Tarrow/Modules/CustomEventLib/Legacy/QVRule.h"
#include "Tarrow/Modules/CustomEventLib/Legacy/SerializableList.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::OldQVCustomEvents {

using ListOfQVRule = SerializableList<QVRule>;
using ConditionsRules = SerializableList<ListOfQVRule>;

struct QVComposedRule {
    std::string name;
    std::vector<ListOfQVRule> conditions;
    QVRule limit;
};

}  // namespace Tarrow::OldQVCustomEvents

template <>
struct Tarrow::JsonContract<Tarrow::OldQVCustomEvents::QVComposedRule> {
    using R = Tarrow::OldQVCustomEvents::QVComposedRule;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("name", &R::name), JsonField("conditions", &R::conditions),
                               JsonField("limit", &R::limit));
    }
};
