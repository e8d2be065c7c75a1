#pragma once
// The iOS side, which this build does not have: nothing shows and no action ever runs.

#include "Tarrow/Modules/NativePopups/NativePopupsDummy.h"

namespace Tarrow::Modules::NativePopups {

class NativePopupsIos final : public NativePopupsDummy {};

}  // namespace Tarrow::Modules::NativePopups
