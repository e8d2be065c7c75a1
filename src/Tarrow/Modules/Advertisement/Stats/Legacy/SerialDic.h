#pragma once
// The earlier version's serialisable map: it worked exactly as the current one, so it is the same
// template under the old name.

#include "Tarrow/Modules/Advertisement/Stats/SerialDic.h"

namespace Tarrow::Advertisement {

template <class K, class V>
using SerialDic = ::Tarrow::Modules::Advertisement::SerialDic<K, V>;

}  // namespace Tarrow::Advertisement
