/*
 * Puts a wanted status bar state onto the activity's window. Applier::Apply merges the requested
 * changes into the stored wish and, if something changed, ApplyUIStates picks one of two ways by
 * SDK level. Both end in runnables posted to the Android UI thread, so the window changes after
 * the call has returned. On the older way the two "Last" values filter out repeated requests and
 * carry the number to the runnable.
 */
#include "Tarrow/StatusBar/StatusBarAndroid.h"

#include "Tarrow/Native/NativeAndroid.h"
#include "platform/android/AndroidJavaRunnable.h"
#include "platform/android/AndroidPlayer.h"

namespace Tarrow::TarrowPlugins::StatusBarManager {

using Platform::Android::AndroidJavaClass;
using Platform::Android::AndroidJavaObject;
using Platform::Android::AndroidPlayer;

namespace {
AndroidJavaObject ActivityWindow() {
    return AndroidPlayer::CurrentActivity().Call<AndroidJavaObject>("getWindow");
}
}  // namespace

void StatusBarAndroid::Applier::Apply() {
    bool changed = false;
    // An unset optional leaves its half of the wish alone. Both halves start as false, so asking
    // for an invisible bar right after the start changes nothing and posts nothing.
    if (_isStatusBarVisible && *_isStatusBarVisible != _statusBarVisible) {
        _statusBarVisible = *_isStatusBarVisible;
        changed = true;
    }
    if (_isStatusBarTextColorBlack && *_isStatusBarTextColorBlack != _statusBarTextColorBlack) {
        _statusBarTextColorBlack = *_isStatusBarTextColorBlack;
        changed = true;
    }
    if (changed) ApplyUIStates();
}

void StatusBarAndroid::ApplyUIStates() {
    if (GetSDKInt() >= INSETS_CONTROLLER_API_VERSION) {
        ApplyWithInsetsController(_statusBarVisible);
        return;
    }
    // Text colour goes only into the visibility value, and showing or hiding only into the window
    // flags. Visible with black text gives 12294 and 67111168.
    SetSystemUiVisibility(_statusBarTextColorBlack ? DarkTextUiVisibility : HiddenUiVisibility);
    SetFlags(_statusBarVisible ? ShownWindowFlags : HiddenWindowFlags);
}

int StatusBarAndroid::GetSDKInt() {
    AndroidJavaClass version("android.os.Build$VERSION");
    const int level = version.GetStatic<int>("SDK_INT");
    version.Dispose();
    return level;
}

void StatusBarAndroid::RunOnAndroidUiThread(std::function<void()> action) {
    auto activity = AndroidPlayer::CurrentActivity();
    activity.Call("runOnUiThread",
                  std::make_shared<Platform::Android::AndroidJavaRunnable>(std::move(action)));
    activity.Dispose();
}

void StatusBarAndroid::SetSystemUiVisibility(int value) {
    if (value == LastSetUiVisibilityValue()) return;
    SetLastSetUiVisibilityValue(value);
    RunOnAndroidUiThread([] {
        auto decorView = ActivityWindow().Call<AndroidJavaObject>("getDecorView");
        decorView.Call("setOnSystemUiVisibilityChangeListener", nullptr);
        // Read when the runnable runs, so it applies the newest stored value and not the one from
        // the time of posting.
        decorView.Call("setSystemUiVisibility", LastSetUiVisibilityValue());
        // Keeps what the view reports. If that differs from the request, the same request passes
        // the equality test next time and is posted again.
        SetLastSetUiVisibilityValue(decorView.Call<int>("getSystemUiVisibility"));
    });
}

void StatusBarAndroid::SetFlags(int value) {
    if (value == LastWindowSetFlags()) return;
    SetLastWindowSetFlags(value);
    NativeAndroid::NativeClass();  // the kept class handle is made on the main thread, not the UI thread
    RunOnAndroidUiThread([] {
        ActivityWindow().Call("setFlags", LastWindowSetFlags(), -1);  // mask -1: every bit is replaced
        SetLastWindowSetFlags(NativeAndroid::GetWindowFlags());
    });
}

void StatusBarAndroid::ApplyWithInsetsController(bool visible) {
    RunOnAndroidUiThread([visible] {
        auto window = ActivityWindow();
        window.Call<AndroidJavaObject>("getDecorView").Call("setSystemUiVisibility", 0);
        if (visible) {
            window.Call("setDecorFitsSystemWindows", false);
            window.Call("setStatusBarColor", 0);
        }
        auto insets = window.Call<AndroidJavaObject>("getInsetsController");
        insets.Call(visible ? "show" : "hide", WINDOW_INSETS_STATUS_BAR);
        // The navigation bar is hidden in both cases; only the status bar follows the argument.
        insets.Call("hide", WINDOW_INSETS_NAVIGATION_BAR);
    });
}

void StatusBarAndroid::ResetForTests() {
    _statusBarVisible = false;
    _statusBarTextColorBlack = false;
    SetLastSetUiVisibilityValue(0);
    SetLastWindowSetFlags(0);
}

}  // namespace Tarrow::TarrowPlugins::StatusBarManager
