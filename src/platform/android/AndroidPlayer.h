#pragma once
// The engine's Android player class, whose static field holds the current activity.

#include "platform/android/AndroidJavaClass.h"

namespace Platform::Android {

class AndroidPlayer {
public:
    static constexpr const char* ClassName = "org.hearts.engine.GamePlayer";
    static constexpr const char* CurrentActivityField = "currentActivity";

    // Read anew every time: a null activity (the app going away) is not kept.
    static AndroidJavaObject CurrentActivity() {
        AndroidJavaClass player(ClassName);
        auto activity = player.GetStatic<AndroidJavaObject>(CurrentActivityField);
        player.Dispose();
        return activity;
    }
};

}  // namespace Platform::Android
