/*
 * Chooses by run-time platform checks, so all three implementations are compiled into every build.
 * The result is never null: a platform that is neither Android nor iOS gets the dummy.
 */
#include "Tarrow/Modules/NativePopups/NativePopupsFactory.h"

#include "Tarrow/Modules/NativePopups/NativePopupsAndroid.h"
#include "Tarrow/Modules/NativePopups/NativePopupsDummy.h"
#include "Tarrow/Modules/NativePopups/NativePopupsIos.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::NativePopups {

std::shared_ptr<INativePopups> NativePopupsFactory::CreateImplementation() {
    if (Native::IsRunOnAndroid()) return std::make_shared<NativePopupsAndroid>();
    if (Native::IsRunOnIos()) return std::make_shared<NativePopupsIos>();
    return std::make_shared<NativePopupsDummy>();
}

}  // namespace Tarrow::Modules::NativePopups
