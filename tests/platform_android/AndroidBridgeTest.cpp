#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaRunnable.h"
#include "platform/android/AndroidPlayer.h"
#include "platform/android/DesktopAndroid.h"

using namespace Platform::Android;

namespace {

class AndroidBridgeTest : public ::testing::Test {
protected:
    // Has to stay above android, whose initializer uses it: members are initialized in the order
    // of declaration.
    std::shared_ptr<Platform::DeviceProfile> profile = std::make_shared<Platform::DeviceProfile>();
    DesktopAndroid android{profile};
};

class RecordingProxy : public AndroidJavaProxy {
public:
    RecordingProxy() : AndroidJavaProxy("com.example.IListener") {}
    std::atomic<int> answers{0};
    // Written on the thread that calls Invoke and read by the test, hence atomic like the counter.
    std::atomic<std::thread::id> thread;

protected:
    JavaValue Invoke(std::string_view method, const JavaArgs& args) override {
        // The base class answers names it does not know with an AndroidJavaException, which the
        // onQuestion call below relies on.
        if (method != "onAnswer") return AndroidJavaProxy::Invoke(method, args);
        thread = std::this_thread::get_id();
        // std::get takes only the exact type held, so callers must pass a std::int32_t; another
        // integer type would throw.
        answers += std::get<std::int32_t>(args.at(0));
        return JavaNull{};
    }
};

}  // namespace

TEST_F(AndroidBridgeTest, StaticCallsAnswerFromTheProfileAndAreJournalled) {
    AndroidJavaClass utility(DesktopAndroid::kNativeUtilityClass);
    profile->CountryCode = "FR";
    EXPECT_EQ(utility.CallStatic<std::optional<std::string>>("GetCountryCode"), "FR");
    // The default profile is 1080 pixels wide at density 2.625, about 411.4 dp.
    EXPECT_FLOAT_EQ(utility.CallStatic<float>("GetScreenWidthInDP"), 1080 / 2.625f);
    profile->SdkLevel = 28;
    EXPECT_EQ(AndroidJavaClass(DesktopAndroid::kBuildVersionClass).GetStatic<int>("SDK_INT"), 28);

    auto calls = AndroidBridge::Instance().CallsTo(DesktopAndroid::kNativeUtilityClass);
    // Two and not three, because the SDK_INT read belongs to another class name.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].ToString(), "com.tarrow.NativeUtility.GetCountryCode()");
    EXPECT_EQ(calls[1].Member, "GetScreenWidthInDP");
}

TEST_F(AndroidBridgeTest, UnknownClassMethodArgumentOrResultTypeFailsLoudly) {
    // The misspelt name fails on construction, before any member is asked for.
    EXPECT_THROW(AndroidJavaClass("com.tarrow.NativeUtilty"), AndroidJavaException);
    AndroidJavaClass utility(DesktopAndroid::kNativeUtilityClass);
    EXPECT_THROW(utility.CallStatic("GetCountryCodes"), AndroidJavaException);
    EXPECT_THROW(utility.CallStatic("OpenUrl", "https://a.example"),
                 AndroidJavaException);  // one argument short
    EXPECT_THROW(utility.CallStatic("OpenUrl", 3, "title"), AndroidJavaException);
    // The method exists but answers a string, so the requested result type alone makes this throw.
    EXPECT_THROW(utility.CallStatic<int>("GetCountryCode"), AndroidJavaException);
    EXPECT_THROW(utility.GetStatic<int>("SDK_INT"), AndroidJavaException);
    // Only calls that reached a method are journalled.
    EXPECT_TRUE(AndroidBridge::Instance().CallsTo(DesktopAndroid::kNativeUtilityClass, "OpenUrl").empty());
}

TEST_F(AndroidBridgeTest, NullStringsAndObjectsAreAcceptedWhereJavaAllowsThem) {
    AndroidJavaClass utility(DesktopAndroid::kNativeUtilityClass);
    // A null title is accepted while a null address, tried below, throws. The space in the address
    // arrives unescaped.
    utility.CallStatic("OpenUrl", "https://a.example/x y", nullptr);
    EXPECT_EQ(android.UrlOpener().Opened(), std::vector<std::string>{"https://a.example/x y"});
    EXPECT_THROW(utility.CallStatic("OpenUrl", nullptr, "t"), AndroidJavaException);

    // A default-constructed object is a Java null; calling on it throws instead of doing nothing.
    AndroidJavaObject none;
    EXPECT_THROW(none.Call("getWindow"), AndroidJavaException);
}

TEST_F(AndroidBridgeTest, CurrentActivityRunsRunnablesOnTheUiThread) {
    auto activity = AndroidPlayer::CurrentActivity();
    ASSERT_FALSE(activity.IsNull());
    std::thread::id ranOn;
    activity.Call("runOnUiThread", std::make_shared<AndroidJavaRunnable>([&] {
                      ranOn = std::this_thread::get_id();
                      auto window = activity.Call<AndroidJavaObject>("getWindow");
                      window.Call("setFlags", 1280, -1);
                  }));
    // The runnable writes ranOn and holds references to locals of this test, so it must have
    // finished before they are read or go out of scope.
    android.UiThread().WaitIdle();
    EXPECT_NE(ranOn, std::this_thread::get_id());
    // The mask -1 has all bits set, so the flags become exactly 1280 whatever they were before.
    EXPECT_EQ(android.Window().GetState().Flags, 1280);

    android.SetActivityPresent(false);
    EXPECT_TRUE(AndroidPlayer::CurrentActivity().IsNull());
}

TEST_F(AndroidBridgeTest, ProxiesAreCalledByNameFromAJavaThread) {
    auto proxy = std::make_shared<RecordingProxy>();
    // The lambda holds its own shared_ptr, which keeps the proxy alive until the callback thread
    // has run it.
    android.CallbackThread().Post([proxy] { proxy->CallFromJava("onAnswer", {std::int32_t{7}}); });
    android.CallbackThread().WaitIdle();
    EXPECT_EQ(proxy->answers, 7);
    EXPECT_NE(proxy->thread.load(), std::this_thread::get_id());
    EXPECT_THROW(proxy->CallFromJava("onQuestion", {}), AndroidJavaException);
    // Both proxy calls are journalled, even the one that ended in an exception.
    EXPECT_EQ(AndroidBridge::Instance().CallsTo("com.example.IListener").size(), 2u);
}

TEST_F(AndroidBridgeTest, AnActionThatThrowsOnTheUiThreadIsLoggedAndTheThreadGoesOn) {
    int ran = 0;
    android.UiThread().Post([] { throw std::runtime_error("boom"); });
    // Queued behind the throwing action, so it runs only if the thread outlives the exception.
    android.UiThread().Post([&] { ++ran; });
    android.UiThread().WaitIdle();
    EXPECT_EQ(ran, 1);
}

TEST(DesktopUrlOpenerTest, OnlyWebAndMailAddressesAreOpenable) {
    EXPECT_TRUE(DesktopUrlOpener::HasOpenableScheme("https://x.example"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(DesktopUrlOpener::HasOpenableScheme("HTTP://x.example"));
    EXPECT_TRUE(DesktopUrlOpener::HasOpenableScheme("mailto:a@b.c?subject=x"));
    EXPECT_FALSE(DesktopUrlOpener::HasOpenableScheme("file:///etc/passwd"));
    EXPECT_FALSE(DesktopUrlOpener::HasOpenableScheme("; rm -rf ~"));
    // Matching starts at the first character, so a leading dash is enough for a refusal.
    EXPECT_FALSE(DesktopUrlOpener::HasOpenableScheme("-https://x"));
}

TEST_F(AndroidBridgeTest, TheActivitysDisplayDensityIsAFieldOfAnObjectReadFromTheProfile) {
    auto metrics = AndroidPlayer::CurrentActivity()
                       .Call<AndroidJavaObject>("getResources")
                       .Call<AndroidJavaObject>("getDisplayMetrics");
    EXPECT_FLOAT_EQ(metrics.Get<float>("density"), profile->Density);
    profile->Density = 1.5f;
    EXPECT_FLOAT_EQ(metrics.Get<float>("density"), 1.5f) << "read at every access";
    // Counted before the failing reads below: one entry for each of the two successful reads,
    // although the object was fetched once.
    EXPECT_EQ(AndroidBridge::Instance().CallsTo(DesktopAndroid::kDisplayMetricsClass, "density").size(), 2u);

    EXPECT_THROW(metrics.Get<float>("densityDpi"), AndroidJavaException);
    EXPECT_THROW(metrics.Get<int>("density"), AndroidJavaException);
    EXPECT_THROW(AndroidJavaObject().Get<float>("density"), AndroidJavaException);
}
