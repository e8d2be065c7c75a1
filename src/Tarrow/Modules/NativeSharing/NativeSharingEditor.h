#pragma once
// The editor has no apps to share to: every sharing object is absent. The factory never picks it.

#include "Tarrow/Modules/NativeSharing/NativeSharingDummy.h"

namespace Tarrow::Modules::NativeSharing {

class NativeSharingEditor final : public NativeSharingDummy {};

}  // namespace Tarrow::Modules::NativeSharing
