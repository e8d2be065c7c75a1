/*
 * Looks the slot up on each call and turns an empty one into an exception, so the header's
 * forwards never dereference null.
 */
#include "Tarrow/Modules/NativeSharing/NativeSharing.h"

#include "Tarrow/Framework/ModuleNotInitializedException.h"

namespace Tarrow::Modules::NativeSharing {

Interfaces::INativeSharing& NativeSharing::Filled() {
    const auto& sharing = Instance();
    if (!sharing) throw ModuleNotInitializedException("Tarrow.Modules.NativeSharing.Interfaces.INativeSharing");
    return *sharing;
}

}  // namespace Tarrow::Modules::NativeSharing
