/*
 * Picks the share implementation at run time by asking the native layer, Android first and then
 * iOS. On anything else the caller gets the dummy, so the result is never null.
 */
#include "Tarrow/Modules/Sharing/SharePlatformFactory.h"

#include "Tarrow/Modules/Sharing/AndroidSharePlatform.h"
#include "Tarrow/Modules/Sharing/DummySharePlatform.h"
#include "Tarrow/Modules/Sharing/IosSharePlatform.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::Sharing {

std::unique_ptr<ISharePlatform> SharePlatformFactory::Create() {
    if (Native::IsRunOnAndroid()) return std::make_unique<AndroidSharePlatform>();
    if (Native::IsRunOnIos()) return std::make_unique<IosSharePlatform>();
    return std::make_unique<DummySharePlatform>();
}

}  // namespace Tarrow::Modules::Sharing
