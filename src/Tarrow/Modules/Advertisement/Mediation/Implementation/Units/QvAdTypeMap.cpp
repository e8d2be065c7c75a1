/*
 * Keeps the table in a function-local static, built on the first call and shared afterwards; a
 * further banner-type kind needs its own row for Of to find it.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/QvAdTypeMap.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

const std::map<AdvertisementType, QvAdTypeMap::Row>& QvAdTypeMap::Entries() {
    static const std::map<AdvertisementType, Row> entries{
        {AdvertisementType::Banner, {QVAdType::Banner, "banner"}},
        {AdvertisementType::MediumRect, {QVAdType::MediumRect, "medium_rect"}},
    };
    return entries;
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
