#pragma once
// From the analytics kind of a banner-type unit to its revenue kind and the revenue text.

#include <map>
#include <string_view>

#include "Tarrow/Events/QVAdType.h"
#include "Tarrow/Modules/Analytics/AnalyticsNames.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

class QvAdTypeMap {
public:
    struct Row {
        QVAdType Type;
        std::string_view Text;
    };

    static const std::map<AdvertisementType, Row>& Entries();
    // The row of a banner-type kind; the others have none and raise std::out_of_range.
    static const Row& Of(AdvertisementType type) { return Entries().at(type); }
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
