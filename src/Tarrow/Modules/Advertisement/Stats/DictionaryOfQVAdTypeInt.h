#pragma once
// A count per ad kind, in the form both the keyed store and the flat JSON utility can hold.

#include "Tarrow/Events/QVAdType.h"
#include "Tarrow/Modules/Advertisement/Stats/SerialDic.h"

namespace Tarrow::Modules::Advertisement {

using DictionaryOfQVAdTypeInt = SerialDic<QVAdType, int>;

}  // namespace Tarrow::Modules::Advertisement
