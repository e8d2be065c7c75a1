#pragma once
// A count per ad kind as the earlier version of the library stored it.

#include "Tarrow/Modules/Advertisement/Stats/Legacy/QVAdType.h"
#include "Tarrow/Modules/Advertisement/Stats/Legacy/SerialDic.h"

namespace Tarrow::Advertisement {

using DictionaryOfQVAdTypeInt = SerialDic<QVAdType, int>;

}  // namespace Tarrow::Advertisement
