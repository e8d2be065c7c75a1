/*
 * Parks each showRatingDialog request in pending_ with its listener, and gives null for the two
 * other static calls. Answer looks a request up by id and posts the listener's call to the
 * callback thread, so the listener runs there and not inside Answer. The registered method body
 * holds `this`, so this object must live for as long as the bridge can call the class.
 */
#include "platform/android/DesktopNativeRating.h"

#include "platform/android/AndroidBridge.h"

namespace Platform::Android {

namespace {
JavaValue Nothing(const JavaArgs&) {
    return JavaNull{};
}
}  // namespace

void DesktopNativeRating::Register() {
    using T = JavaType;
    auto rating = std::make_shared<JavaClassStandIn>(ClassName);
    rating->AddConstructor({}, [](const JavaArgs&) { return std::make_shared<JavaInstance>(ClassName); });
    JavaInstance& s = rating->Statics();
    s.AddMethod("showRatingDialog", {T::Object, T::String, T::String, T::String, T::String, T::String, T::Proxy},
                [this](const JavaArgs& args) -> JavaValue {
                    // Going by the signature, the texts are arguments 1 to 5 and the listener is
                    // argument 6; changing the parameter list means changing both indexes.
                    pending_.Add(args, 1, args[6]);
                    return JavaNull{};
                });
    s.AddMethod("launchReviewFlow", {T::Object, T::Proxy}, Nothing);
    s.AddMethod("closeRatingDialog", {}, Nothing);
    AndroidBridge::Instance().RegisterClass(std::move(rating));
}

std::vector<DesktopNativeRating::Dialog> DesktopNativeRating::Pending() const {
    return pending_.Pending();
}

bool DesktopNativeRating::Answer(std::int64_t id, const std::string& callback, JavaArgs arguments) {
    // The result has two levels. An empty one means no dialog waits under this id and gives false;
    // a dialog that was shown with a null listener still counts as answered, so it gives true but
    // posts nothing.
    auto listener = pending_.Take(id, callback == "onRatingChanged");
    if (!listener) return false;
    if (*listener)
        callbackThread_.Post([listener = *listener, callback, arguments = std::move(arguments)] {
            listener->CallFromJava(callback, arguments);
        });
    return true;
}

}  // namespace Platform::Android
