#pragma once
// One alternative of a named rule: passes when every comparison in it passes (an empty one passes).

#include <vector>

#include "Tarrow/Modules/CustomEventLib/Rule.h"

namespace Tarrow::CustomEvents {

class ListOfRule : public std::vector<Rule> {
public:
    using std::vector<Rule>::vector;

    bool Check(ICustomEventLib& eventLib) const {
        for (const Rule& rule : *this)
            if (!rule.Check(eventLib)) return false;
        return true;
    }
};

}  // namespace Tarrow::CustomEvents
