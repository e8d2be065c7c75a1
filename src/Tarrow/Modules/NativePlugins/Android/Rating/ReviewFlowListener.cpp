/*
 * Translates the review flow's Java callbacks into events: a finish, an error with its code, or no
 * app store. Names and argument counts must both match, and other calls go to the base class.
 */
#include "Tarrow/Modules/NativePlugins/Android/Rating/ReviewFlowListener.h"

#include "Tarrow/Modules/NativePlugins/Android/Utils.h"
#include "platform/android/JavaConvert.h"

namespace Tarrow::Modules::NativePlugins::Android::Rating {

using Platform::Android::JavaArgs;
using Platform::Android::JavaValue;

ReviewFlowListener::ReviewFlowListener()
    : Platform::Android::AndroidJavaProxy(Utils::ReviewFlowListenerInterfaceName) {}

// An onRatingError with one argument of 3 raises its event with ReviewErrorCode 3. The count is
// checked before arguments[0] is read, so the index is in range.
JavaValue ReviewFlowListener::Invoke(std::string_view method, const JavaArgs& arguments) {
    if (arguments.empty() && method == "onRatingFinished")
        onRatingFinished_.Raise(*this);
    else if (arguments.size() == 1 && method == "onRatingError")
        onRatingError_.Raise(*this,
                             OnRatingErrorEventArgs{Platform::Android::FromJava<std::int32_t>(arguments[0], method)});
    else if (arguments.empty() && method == "onNoAppStoreInstalled")
        onNoAppStoreInstalled_.Raise(*this);
    else
        return AndroidJavaProxy::Invoke(method, arguments);
    // Null stands for the missing result of a handled callback.
    return Platform::Android::JavaNull{};
}

}  // namespace Tarrow::Modules::NativePlugins::Android::Rating
