/*
 * Turns a Java callback, given as a method name and an argument list, into a log line and a raised
 * event. Invoke matches the name together with the number and types of the arguments, and hands
 * whatever it doesn't match to the base proxy. AdClosed is kept apart from Invoke so that a
 * derived proxy can report a close through the same log line and event as a Java one.
 */
#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Android/QVAdCallbackProxy.h"

#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

namespace {

using Platform::Android::JavaArgs;
using Platform::Android::JavaNull;
using Platform::Android::JavaType;
using Platform::Android::JavaValue;

// Counts are compared first, so the index can't run past the arguments: one String parameter
// against an empty list returns false before arguments[0] is read. An empty parameter list fits
// only a call without arguments.
bool Fits(const JavaArgs& arguments, std::initializer_list<JavaType> parameters) {
    if (arguments.size() != parameters.size()) return false;
    size_t i = 0;
    for (JavaType parameter : parameters)
        if (!Platform::Android::IsAssignable(parameter, arguments[i++])) return false;
    return true;
}

}  // namespace

std::string QVAdCallbackProxy::TextOf(const JavaValue& value) {
    // get_if yields null when the variant holds anything but a string, so such a value becomes an
    // empty text instead of an exception.
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

void QVAdCallbackProxy::LogCallback(std::string_view line) const {
    Debug::Log(logTag_ + ": " + std::string(line));
}

void QVAdCallbackProxy::AdClosed() {
    LogCallback("onAdClosed Callback");
    closed_.Raise();
}

// Destroy in the full-screen client relies on this to silence the shared events; an event added to
// the class needs its line here, or its subscribers would still be called afterwards.
void QVAdCallbackProxy::ClearAdEvents() {
    loaded_.Clear();
    failedToLoad_.Clear();
    paid_.Clear();
    closed_.Clear();
    opening_.Clear();
    clicked_.Clear();
    impressionRecorded_.Clear();
}

JavaValue QVAdCallbackProxy::Invoke(std::string_view method, const JavaArgs& arguments) {
    // Name and signature must both match: "onAdLoaded" with one argument skips this block and ends
    // in the base Invoke.
    if (Fits(arguments, {})) {
        if (method == "onAdLoaded") {
            LogCallback("onLoaded Callback");
            loaded_.Raise();
            return JavaNull{};
        }
        if (method == "onAdOpened") {
            LogCallback("onAdOpened Callback");
            opening_.Raise();
            return JavaNull{};
        }
        if (method == "onAdClosed") {
            AdClosed();
            return JavaNull{};
        }
        if (method == "onAdClicked") {
            LogCallback("onClicked Callback.");
            clicked_.Raise();
            return JavaNull{};
        }
        if (method == "onAdImpressionRecorded") {
            LogCallback("onImpressionRecorded Callback.");
            impressionRecorded_.Raise();
            return JavaNull{};
        }
    }
    if (method == "onAdFailedToLoad" && Fits(arguments, {JavaType::String})) {
        const std::string reason = TextOf(arguments[0]);
        LogCallback("onFailed Callback: " + reason);
        failedToLoad_.Raise(reason);
        return JavaNull{};
    }
    if (method == "onPaidEvent" && Fits(arguments, {JavaType::Int, JavaType::Long, JavaType::String})) {
        // std::get throws when the variant holds another type, so the Int and Long checks above
        // must stay ahead of these reads.
        const auto precision = std::get<std::int32_t>(arguments[0]);
        const auto valueInMicros = std::get<std::int64_t>(arguments[1]);
        const std::string currencyCode = TextOf(arguments[2]);
        LogCallback("onPaid Callback. Precision: " + std::to_string(precision) +
                    ", valueInMicro: " + std::to_string(valueInMicros) + ", currencyCode: " + currencyCode);
        paid_.Raise(valueInMicros, currencyCode);
        return JavaNull{};
    }
    return AndroidJavaProxy::Invoke(method, arguments);
}

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
