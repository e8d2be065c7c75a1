/*
 * Answers the app's Java calls on the desktop. Each Register method builds a JavaClassStandIn,
 * fills it with lambdas and hands it to AndroidBridge. Many of these lambdas capture `this` and
 * read the profile, the window or the permissions when called, so a changed value shows at the
 * next call and this object must outlive its registrations. The destructor therefore drains both
 * threads and empties the bridge before the members those lambdas use are destroyed. The logger
 * differs: its objects share only the journal, not `this`.
 */
#include "platform/android/DesktopAndroid.h"

#include "platform/android/AndroidBridge.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AndroidPlayer.h"
#include "platform/Files.h"
#include "platform/android/DesktopPackageManager.h"

namespace Platform::Android {

namespace {
using T = JavaType;
JavaValue Nothing(const JavaArgs&) {
    return JavaNull{};
}
}  // namespace

// The body runs after all members are built, so callbackThread_, declared late in the class, is
// ready for the ad mediation and the permissions here but would not be in the initialiser list.
DesktopAndroid::DesktopAndroid(std::shared_ptr<DeviceProfile> profile, Options options)
    : profile_(std::move(profile)), urlOpener_(std::make_shared<DesktopUrlOpener>(options.LaunchUrls)) {
    RegisterPlayerAndActivity();
    RegisterBuildVersion();
    RegisterNativeUtility();
    RegisterNativeLogger();
    DesktopPackageManager::Register(profile_);
    alerts_->Register();
    rating_->Register();
    sharing_->Register();
    anrWatchCat_.Register();
    adMediation_ = std::make_unique<DesktopAdMediation>(callbackThread_, profile_);
    adMediation_->Register();
    // An empty folder name skips the directory call, and a failed call ends the same way: both
    // stores get an empty path and the run goes on without files.
    const bool kept = !options.StateFolder.empty() && Files::CreateDirectories(options.StateFolder);
    notifications_ = std::make_shared<AndroidNotificationCenter>(
        kept ? Files::Join(options.StateFolder, "notifications.json") : std::string());
    permissions_ = std::make_shared<AndroidPermissions>(
        profile_, callbackThread_, kept ? Files::Join(options.StateFolder, "permissions.txt") : std::string());
    RegisterNotificationsHelper();
}

DesktopAndroid::~DesktopAndroid() {
    // The mediation is declared before callbackThread_, so by default it would be destroyed after
    // the thread it delivers on. The UI thread is drained before the callback thread so that
    // callbacks posted by its actions are covered by the second wait.
    adMediation_.reset();
    uiThread_.WaitIdle();
    callbackThread_.WaitIdle();
    // Only once both threads are idle: a queued action may still call Java through the bridge.
    AndroidBridge::Instance().Reset();
}

void DesktopAndroid::RegisterNativeLogger() {
    auto logger = std::make_shared<JavaClassStandIn>(kNativeLoggerClass);
    logger->AddConstructor({}, [journal = systemLog_](const JavaArgs&) {
        auto object = std::make_shared<JavaInstance>(kNativeLoggerClass);
        // `level` points to a string literal, so the lambdas may keep it after the loop. Each
        // level gets two overloads, told apart by signature: i("ready") writes "i/ready", i("Ads",
        // "ready") writes "i/Ads: ready", and a null argument is written as "null".
        for (const char* level : {"v", "d", "i", "w", "e", "wtf"}) {
            object->AddMethod(level, {T::String}, [journal, level](const JavaArgs& args) -> JavaValue {
                const auto* text = std::get_if<std::string>(&args[0]);
                std::lock_guard lock(journal->Mutex);
                journal->Lines.push_back(std::string(level) + "/" + (text ? *text : "null"));
                return JavaNull{};
            });
            object->AddMethod(level, {T::String, T::String}, [journal, level](const JavaArgs& args) -> JavaValue {
                const auto* tag = std::get_if<std::string>(&args[0]);
                const auto* text = std::get_if<std::string>(&args[1]);
                std::lock_guard lock(journal->Mutex);
                journal->Lines.push_back(std::string(level) + "/" + (tag ? *tag : "null") + ": " +
                                         (text ? *text : "null"));
                return JavaNull{};
            });
        }
        return object;
    });
    AndroidBridge::Instance().RegisterClass(std::move(logger));
}

void DesktopAndroid::RegisterNotificationsHelper() {
    auto helper = std::make_shared<JavaClassStandIn>(kNotificationsHelperClass);
    JavaInstance& s = helper->Statics();
    s.AddMethod("AreNotificationEnabled", {},
                [this](const JavaArgs&) -> JavaValue { return permissions_->AreNotificationsEnabled(); });
    s.AddMethod("ShouldShowRequestPermissionRationale", {}, [this](const JavaArgs&) -> JavaValue {
        return permissions_->ShouldShowRequestPermissionRationale();
    });
    s.AddMethod("GetSavedNotificationIntents", {}, [this](const JavaArgs&) -> JavaValue {
        // Each call builds new objects from the list as it stands; with nothing saved the result
        // is an empty array, not null.
        std::vector<std::shared_ptr<JavaInstance>> intents;
        for (const auto& saved : notifications_->SavedNotifications()) {
            auto intent = std::make_shared<JavaInstance>("org.hearts.engine.notifications.SavedNotification");
            intent->SetField("FireTime", saved.Notification.FireTimeMs);
            intent->SetField("Id", saved.Id);
            intent->SetField("Title", saved.Notification.Title);
            intent->SetField("Body", saved.Notification.Text);
            intents.push_back(std::move(intent));
        }
        return intents;
    });
    AndroidBridge::Instance().RegisterClass(std::move(helper));
}

std::vector<std::string> DesktopAndroid::SystemLog() const {
    // Returns a copy made under the lock, since a logger may append from another thread while the
    // caller reads.
    std::lock_guard lock(systemLog_->Mutex);
    return systemLog_->Lines;
}

void DesktopAndroid::RegisterPlayerAndActivity() {
    activity_ = std::make_shared<JavaInstance>(kActivityClass);
    activity_->AddMethod("getWindow", {}, [this](const JavaArgs&) -> JavaValue { return window_.Window(); });
    activity_->AddMethod("runOnUiThread", {T::Proxy}, [this](const JavaArgs& args) -> JavaValue {
        // A null may arrive as another alternative of the variant or as an empty proxy pointer;
        // both throw on the calling thread, before anything is posted.
        auto runnable = std::get_if<std::shared_ptr<AndroidJavaProxy>>(&args[0]);
        if (!runnable || !*runnable)
            throw AndroidJavaException("java.lang.NullPointerException: runOnUiThread(null)");
        // The action holds its own shared_ptr, so the proxy lives until the UI thread has run it,
        // even if the caller drops its reference.
        uiThread_.Post([action = *runnable] { action->CallFromJava("run", {}); });
        return JavaNull{};
    });
    // getResources().getDisplayMetrics().density, the profile's density at every read.
    displayMetrics_ = std::make_shared<JavaInstance>(kDisplayMetricsClass);
    displayMetrics_->AddField("density", [this]() -> JavaValue { return profile_->Density; });
    resources_ = std::make_shared<JavaInstance>(kResourcesClass);
    resources_->AddMethod("getDisplayMetrics", {},
                          [this](const JavaArgs&) -> JavaValue { return displayMetrics_; });
    activity_->AddMethod("getResources", {}, [this](const JavaArgs&) -> JavaValue { return resources_; });
    // The quit confirmation sends the task back; the journal keeps the call, the desktop has nothing to hide.
    activity_->AddMethod("moveTaskToBack", {T::Bool}, [](const JavaArgs&) -> JavaValue { return true; });

    auto player = std::make_shared<JavaClassStandIn>(AndroidPlayer::ClassName);
    // Evaluated at each read, so SetActivityPresent takes effect from the next one.
    player->AddStaticField(AndroidPlayer::CurrentActivityField, T::Object, [this]() -> JavaValue {
        if (!activityPresent_) return JavaNull{};
        return activity_;
    });
    AndroidBridge::Instance().RegisterClass(std::move(player));
}

void DesktopAndroid::RegisterBuildVersion() {
    auto version = std::make_shared<JavaClassStandIn>(kBuildVersionClass);
    version->AddStaticField("SDK_INT", T::Int, [this]() -> JavaValue { return profile_->SdkLevel; });
    AndroidBridge::Instance().RegisterClass(std::move(version));
}

void DesktopAndroid::RegisterNativeUtility() {
    auto utility = std::make_shared<JavaClassStandIn>(kNativeUtilityClass);
    JavaInstance& s = utility->Statics();
    s.AddMethod("GetCountryCode", {}, [this](const JavaArgs&) -> JavaValue { return profile_->CountryCode; });
    s.AddMethod("GetScreenWidthInDP", {},
                [this](const JavaArgs&) -> JavaValue { return profile_->ScreenWidthDp(); });
    s.AddMethod("GetScreenHeightInDP", {},
                [this](const JavaArgs&) -> JavaValue { return profile_->ScreenHeightDp(); });
    // Gives the API level, the same number as SDK_INT, not a version text.
    s.AddMethod("GetDeviceOsVersion", {},
                [this](const JavaArgs&) -> JavaValue { return profile_->SdkLevel; });
    s.AddMethod("GetWindowFlags", {},
                [this](const JavaArgs&) -> JavaValue { return window_.GetState().Flags; });
    // Only the first text is used; the second is ignored, whatever it holds.
    s.AddMethod("OpenUrl", {T::String, T::String}, [this](const JavaArgs& args) -> JavaValue {
        if (auto url = std::get_if<std::string>(&args[0])) {
            urlOpener_->Open(*url);
        } else {
            throw AndroidJavaException("java.lang.NullPointerException: OpenUrl(null, ...)");
        }
        return JavaNull{};
    });
    s.AddMethod("OpenStore", {}, Nothing);
    // The former app's Android preferences do not exist on the desktop.
    s.AddMethod("RemovePreferenceData", {T::String, T::String}, Nothing);
    // This and the getters below answer like an empty store: whatever the key, the result is
    // false, 0 or an empty text. The zero is spelled std::int32_t so that the value is held as a
    // Java int.
    s.AddMethod("HasPreferenceSavedDataForKey", {T::String, T::String},
                [](const JavaArgs&) -> JavaValue { return false; });
    s.AddMethod("GetPreferenceInt", {T::String, T::String},
                [](const JavaArgs&) -> JavaValue { return std::int32_t{0}; });
    s.AddMethod("GetPreferenceBool", {T::String, T::String},
                [](const JavaArgs&) -> JavaValue { return false; });
    s.AddMethod("GetPreferenceString", {T::String, T::String},
                [](const JavaArgs&) -> JavaValue { return std::string(); });
    AndroidBridge::Instance().RegisterClass(std::move(utility));
}

}  // namespace Platform::Android
