/*
 * Keeps one activity handle for all the bridges, so they need not ask the player on each call.
 */
#include "Tarrow/Modules/NativePlugins/Android/Utils.h"

#include "platform/android/AndroidPlayer.h"
#include "platform/android/KeptJavaHandle.h"

namespace Tarrow::Modules::NativePlugins::Android {

const Platform::Android::AndroidJavaObject& Utils::CurrentActivity() {
    static Platform::Android::KeptJavaHandle<Platform::Android::AndroidJavaObject> activity;
    const auto& kept = activity.Get([] { return Platform::Android::AndroidPlayer::CurrentActivity(); });
    if (!kept.IsNull()) return kept;
    // Drops the kept null first; otherwise Get would hand it back without asking again. The second
    // answer may still be null.
    activity.Release();
    return activity.Get([] { return Platform::Android::AndroidPlayer::CurrentActivity(); });
}

}  // namespace Tarrow::Modules::NativePlugins::Android
