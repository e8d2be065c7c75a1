/*
 * Maps the running platform to one sharing implementation. Whatever is neither Android nor iOS
 * falls through to the dummy, so the caller gets an object in every case and never a null pointer.
 */
#include "Tarrow/Modules/NativeSharing/NativeSharingFactory.h"

#include "Tarrow/Modules/NativeSharing/NativeSharingAndroid.h"
#include "Tarrow/Modules/NativeSharing/NativeSharingDummy.h"
#include "Tarrow/Modules/NativeSharing/NativeSharingIos.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::NativeSharing {

std::shared_ptr<Interfaces::INativeSharing> NativeSharingFactory::CreateImplementation() {
    if (Native::IsRunOnAndroid()) return std::make_shared<NativeSharingAndroid>();
    if (Native::IsRunOnIos()) return std::make_shared<NativeSharingIos>();
    return std::make_shared<NativeSharingDummy>();
}

}  // namespace Tarrow::Modules::NativeSharing
