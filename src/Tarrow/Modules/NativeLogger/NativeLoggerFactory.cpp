/*
 * Asks the platform checks in turn at run time and ends in the silent logger, so the caller gets a
 * non-null object on every platform.
 */
#include "Tarrow/Modules/NativeLogger/NativeLoggerFactory.h"

#include "Tarrow/Modules/NativeLogger/NativeLoggerAndroid.h"
#include "Tarrow/Modules/NativeLogger/NativeLoggerDummy.h"
#include "Tarrow/Modules/NativeLogger/NativeLoggerIos.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::NativeLogger {

// Each call makes a new object, shared only through the pointer returned.
std::shared_ptr<INativeLogger> NativeLoggerFactory::CreateImplementation() {
    if (Native::IsRunOnAndroid()) return std::make_shared<NativeLoggerAndroid>();
    if (Native::IsRunOnIos()) return std::make_shared<NativeLoggerIos>();
    return std::make_shared<NativeLoggerDummy>();
}

}  // namespace Tarrow::Modules::NativeLogger
