/*
 * Registers six sharing classes with the bridge. Five of them have only methods that return null,
 * so their effect is the journal entry made when a call is invoked. The Facebook class also stores
 * the listener of the latest share in facebookListener_, which AnswerFacebook later calls through
 * the callback thread; mutex_ guards that pointer between the sharing and the answering thread.
 */
#include "platform/android/DesktopSharingPlugins.h"

#include "platform/android/AndroidBridge.h"

namespace Platform::Android {

namespace {
using T = JavaType;

JavaValue Nothing(const JavaArgs&) {
    return JavaNull{};
}

// Builds a class from a list of method names and parameter types, giving each the same null body.
// A name listed twice becomes two overloads, because methods are added one by one and never
// replaced.
std::shared_ptr<JavaClassStandIn> Journalled(const char* className,
                                             std::initializer_list<std::pair<const char*, std::vector<T>>> methods) {
    auto standIn = std::make_shared<JavaClassStandIn>(className);
    for (const auto& [name, parameters] : methods) standIn->Statics().AddMethod(name, parameters, Nothing);
    return standIn;
}
}  // namespace

void DesktopSharingPlugins::Register() {
    auto& bridge = AndroidBridge::Instance();
    auto share = Journalled(NativeShareClass,
                            {{"startPlayStoreIntent", {T::Object, T::String}}, {"startCustomIntent", {T::Object, T::String}}});
    // The share class is created as an object before use, so it needs a constructor as well as its
    // static methods; the direct-sharing classes are given static methods only.
    share->AddConstructor({}, [](const JavaArgs&) { return std::make_shared<JavaInstance>(NativeShareClass); });
    bridge.RegisterClass(std::move(share));
    for (const char* multimedia : {TwitterClass, MessengerClass}) {
        // The two shareImage entries differ in length, so the argument count decides: two
        // arguments pick the first, three pick the second.
        bridge.RegisterClass(Journalled(multimedia, {{"shareMessage", {T::Object, T::String}},
                                                     {"shareImage", {T::Object, T::String}},
                                                     {"shareImage", {T::Object, T::String, T::String}}}));
    }
    bridge.RegisterClass(Journalled(WhatsAppClass, {{"shareMessage", {T::Object, T::String}}}));
    bridge.RegisterClass(Journalled(InstagramClass, {{"shareImage", {T::Object, T::String}},
                                                     {"shareVideo", {T::Object, T::String}}}));
    RegisterFacebook();
}

void DesktopSharingPlugins::RegisterFacebook() {
    auto facebook = std::make_shared<JavaClassStandIn>(FacebookClass);
    JavaInstance& s = facebook->Statics();
    // One body serves all three share methods. It holds `this`, so this object must outlive the
    // calls made to the registered class.
    auto keep = [this](const JavaArgs& args) { return KeepListener(args); };
    s.AddMethod("shareLink", {T::Object, T::String, T::Proxy}, keep);
    s.AddMethod("shareImage", {T::Object, T::Bytes, T::Proxy}, keep);
    s.AddMethod("shareVideo", {T::Object, T::String, T::Proxy}, keep);
    AndroidBridge::Instance().RegisterClass(std::move(facebook));
}

JavaValue DesktopSharingPlugins::KeepListener(const JavaArgs& args) {
    // In each of the three signatures the listener is argument 2. A null there makes get_if give
    // nullptr, and the stored listener is then cleared, so a share without a listener also drops
    // the one before it.
    auto listener = std::get_if<std::shared_ptr<AndroidJavaProxy>>(&args[2]);
    std::lock_guard lock(mutex_);
    facebookListener_ = listener ? *listener : nullptr;
    return JavaNull{};
}

bool DesktopSharingPlugins::AnswerFacebook(const std::string& callback, JavaArgs arguments) {
    std::shared_ptr<AndroidJavaProxy> listener;
    {
        std::lock_guard lock(mutex_);
        // The pointer is copied under the lock, and the posted call owns that copy: a new share
        // may replace facebookListener_ before the callback thread gets to it. The stored listener
        // is not cleared, so one share can be answered several times, for example with a progress
        // call and then a result.
        listener = facebookListener_;
    }
    if (!listener) return false;
    callbackThread_.Post([listener, callback, arguments = std::move(arguments)] {
        listener->CallFromJava(callback, arguments);
    });
    return true;
}

}  // namespace Platform::Android
