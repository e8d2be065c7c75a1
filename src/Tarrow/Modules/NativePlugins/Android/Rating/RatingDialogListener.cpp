/*
 * Routes the star dialog's Java callbacks to events by name and argument count together. Calls
 * that carry stars have them converted to an integer and wrapped in event arguments; the others
 * raise their event with the sender alone.
 */
#include "Tarrow/Modules/NativePlugins/Android/Rating/RatingDialogListener.h"

#include "Tarrow/Modules/NativePlugins/Android/Utils.h"
#include "platform/android/JavaConvert.h"

namespace Tarrow::Modules::NativePlugins::Android::Rating {

using Platform::Android::JavaArgs;
using Platform::Android::JavaValue;

RatingDialogListener::RatingDialogListener()
    : Platform::Android::AndroidJavaProxy(Utils::RatingDialogListenerInterfaceName) {}

JavaValue RatingDialogListener::Invoke(std::string_view method, const JavaArgs& arguments) {
    // Converts only when called, after a branch has checked that there is exactly one argument.
    // Read up front, at(0) would throw for callbacks without arguments, such as onNegativeClicked.
    const auto stars = [&] { return Platform::Android::FromJava<std::int32_t>(arguments.at(0), method); };
    // For example, onRatingChanged with 4 raises the event with Rating 4, while the same name with
    // no arguments falls through to the base class.
    if (arguments.size() == 1 && method == "onRatingChanged")
        onRatingChanged_.Raise(*this, OnRatingChangedEventArgs{stars()});
    else if (arguments.size() == 1 && method == "onPositiveClicked")
        onPositiveClicked_.Raise(*this, OnPositiveClickedEventArgs{stars()});
    else if (arguments.empty() && method == "onNegativeClicked")
        onNegativeClicked_.Raise(*this);
    else if (arguments.empty() && method == "onNeutralClicked")
        onNeutralClicked_.Raise(*this);
    else if (arguments.empty() && method == "onCancelClicked")
        onCancelClicked_.Raise(*this);
    else
        return AndroidJavaProxy::Invoke(method, arguments);
    // The callbacks handled above have no result for Java.
    return Platform::Android::JavaNull{};
}

}  // namespace Tarrow::Modules::NativePlugins::Android::Rating
