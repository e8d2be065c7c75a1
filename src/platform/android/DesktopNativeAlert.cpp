/*
 * Keeps each alert the app shows as a pending entry until it is answered or the app closes its
 * dialogs. Answer finds the entry by id and posts the matching listener method to the callback
 * thread, so the listener does not run inside the call that answers.
 */
#include "platform/android/DesktopNativeAlert.h"

#include "platform/android/AndroidBridge.h"

namespace Platform::Android {

void DesktopNativeAlert::Register() {
    using T = JavaType;
    auto alert = std::make_shared<JavaClassStandIn>(ClassName);
    alert->AddConstructor({}, [](const JavaArgs&) { return std::make_shared<JavaInstance>(ClassName); });
    JavaInstance& s = alert->Statics();
    s.AddMethod("showAlert", {T::Object, T::Proxy, T::String, T::String, T::String, T::String, T::String},
                [this](const JavaArgs& args) -> JavaValue {
                    // The listener is args[1], the proxy of the signature; the five texts are
                    // args[2] to args[6].
                    pending_.Add(args, 2, args[1]);
                    return JavaNull{};
                });
    // The dialogs go without an answer.
    s.AddMethod("closeAlert", {}, [this](const JavaArgs&) -> JavaValue {
        pending_.Clear();
        return JavaNull{};
    });
    AndroidBridge::Instance().RegisterClass(std::move(alert));
}

std::vector<DesktopNativeAlert::Alert> DesktopNativeAlert::Pending() const {
    return pending_.Pending();
}

bool DesktopNativeAlert::Answer(std::int64_t id, Response response) {
    auto listener = pending_.Take(id);
    // There are two levels of null here: no entry for the id returns false, while an entry with a
    // null listener returns true without a callback.
    if (!listener) return false;
    // Java would throw for a null listener on its own thread; the answer is then simply lost.
    if (*listener)
        callbackThread_.Post([listener = *listener, method = CallbackName(response)] { listener->CallFromJava(method, {}); });
    return true;
}

const char* DesktopNativeAlert::CallbackName(Response response) {
    switch (response) {
        case Response::Positive:
            return "onPositiveResponse";
        case Response::Negative:
            return "onNegativeResponse";
        case Response::Neutral:
            return "onNeutralResponse";
    }
    // Reached only by a value outside the three enumerators, which is then treated as neutral.
    return "onNeutralResponse";
}

}  // namespace Platform::Android
