#pragma once
// The Android status bar over the game: from SDK level 30 through the window-insets controller, below
// it through the older system-UI visibility and window flags. The window work is posted to the Android
// UI thread, which writes back the two "Last" values that the main thread reads: they are atomics.

#include <atomic>
#include <functional>
#include <optional>

namespace Tarrow::TarrowPlugins::StatusBarManager {

class StatusBarAndroid {
public:
    static constexpr int SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
    static constexpr int SYSTEM_UI_FLAG_FULLSCREEN = 4;
    static constexpr int SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;
    static constexpr int SYSTEM_UI_FLAG_LIGHT_STATUS_BAR = 8192;
    static constexpr int FLAG_FORCE_NOT_FULLSCREEN = 2048;
    static constexpr int WINDOW_FLAG_FULLSCREEN = 1024;
    static constexpr int WINDOW_FLAG_LAYOUT_IN_SCREEN = 256;
    static constexpr int WINDOW_FLAG_TRANSLUCENT_STATUS = 67108864;
    static constexpr int WINDOW_INSETS_STATUS_BAR = 1;
    static constexpr int WINDOW_INSETS_NAVIGATION_BAR = 2;
    static constexpr int INSETS_CONTROLLER_API_VERSION = 30;

    // 4102 and 12294
    static constexpr int HiddenUiVisibility =
        SYSTEM_UI_FLAG_IMMERSIVE_STICKY + SYSTEM_UI_FLAG_FULLSCREEN + SYSTEM_UI_FLAG_HIDE_NAVIGATION;
    static constexpr int DarkTextUiVisibility = HiddenUiVisibility + SYSTEM_UI_FLAG_LIGHT_STATUS_BAR;
    // 67111168 and 1280
    static constexpr int ShownWindowFlags =
        WINDOW_FLAG_TRANSLUCENT_STATUS + FLAG_FORCE_NOT_FULLSCREEN + WINDOW_FLAG_LAYOUT_IN_SCREEN;
    static constexpr int HiddenWindowFlags = WINDOW_FLAG_FULLSCREEN + WINDOW_FLAG_LAYOUT_IN_SCREEN;

    // One change: set what changes, then Apply.
    class Applier {
    public:
        Applier& SetStatusBarVisibility(bool visible) {
            _isStatusBarVisible = visible;
            return *this;
        }
        Applier& SetStatusBarTextColorBlack(bool black) {
            _isStatusBarTextColorBlack = black;
            return *this;
        }
        // Applies the window states once when anything differs from the stored wish; else nothing.
        void Apply();

    private:
        std::optional<bool> _isStatusBarVisible;
        std::optional<bool> _isStatusBarTextColorBlack;
    };

    static int LastSetUiVisibilityValue() { return lastSetUiVisibilityValue_.load(); }
    static void SetLastSetUiVisibilityValue(int value) { lastSetUiVisibilityValue_.store(value); }
    static int LastWindowSetFlags() { return lastWindowSetFlags_.load(); }
    static void SetLastWindowSetFlags(int value) { lastWindowSetFlags_.store(value); }
    static bool StatusBarVisible() { return _statusBarVisible; }
    static bool StatusBarTextColorBlack() { return _statusBarTextColorBlack; }

    static void ApplyUIStates();
    // SDK_INT of android.os.Build$VERSION, read anew at every call.
    static int GetSDKInt();
    static void RunOnAndroidUiThread(std::function<void()> action);
    static void SetSystemUiVisibility(int value);
    static void SetFlags(int value);

    // The process's start state: hidden, light text, both "Last" values 0.
    static void ResetForTests();

private:
    static void ApplyWithInsetsController(bool visible);

    static inline bool _statusBarVisible = false;
    static inline bool _statusBarTextColorBlack = false;
    static inline std::atomic<int> lastSetUiVisibilityValue_{0};
    static inline std::atomic<int> lastWindowSetFlags_{0};
};

}  // namespace Tarrow::TarrowPlugins::StatusBarManager
