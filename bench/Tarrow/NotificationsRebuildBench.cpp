// The notifications rebuild at a focus loss: every notification cancelled, 25 custom and 39 generated
// ones merged, ordered, capped at 64 and handed to the desktop's notifications package, and the record
// written to the keyed store's buffer (the disk sync that follows is the store's and is not counted).

#include <benchmark/benchmark.h>

#include "TempFolder.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/LocalNotifications/AndroidLocalNotificationUtils.h"
#include "Tarrow/Modules/LocalNotifications/LocalNotifications.h"
#include "Tarrow/Modules/LocalNotifications/QvLocalNotificationsHelper.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"
#include "platform/android/DesktopAndroid.h"

namespace {

using namespace Tarrow;
using Tarrow::Modules::LocalNotifications::LocalNotifications;

void RebuildSixtyFourAtFocusLoss(benchmark::State& state) {
    Platform::MainThreadQueue::Instance().BindMainThread();
    Platform::LogSink::Instance().SetEcho(false);
    Platform::LogSink::Instance().SetEnabled(false);
    TempFolder folder;
    ServiceLocator<Platform::PreferenceStore>::SetInstance(std::make_shared<Platform::PreferenceStore>(folder / "prefs.sqlite3"));
    auto profile = std::make_shared<Platform::DeviceProfile>();
    profile->NotificationPermissionState = Platform::NotificationPermission::Granted;
    {
        Platform::Android::DesktopAndroid android(profile);
        ServiceLocator<Platform::Android::AndroidNotificationCenter>::SetInstance(android.SharedNotifications());
        ServiceLocator<Platform::Android::AndroidPermissions>::SetInstance(android.SharedPermissions());
        Engine::World world(std::make_unique<Engine::ManualClock>());
        std::vector<LocalizedNotificationDefinition> definitions;
        for (int i = 0; i < 6; ++i) definitions.push_back({LocalizationString{"message " + std::to_string(i)}, "", ""});
        auto& module = *LocalNotifications::Instance();
        module.Initialize(false, "Hearts", &definitions);
        for (auto _ : state) {
            module.ClearCustomScheduledNotifications();
            for (int i = 0; i < 25; ++i) module.ScheduleNotification(100 + i, "custom", 600.0 * (i + 1), "", "");
            module.ScheduleNotifications();
        }
        // What the package holds after a rebuild: the cap.
        state.counters["notifications"] = static_cast<double>(android.Notifications().SavedNotifications().size());
    }
    Platform::MainThreadQueue::Instance().Drain();
    ServiceLocator<Platform::Android::AndroidNotificationCenter>::SetInstance(nullptr);
    ServiceLocator<Platform::Android::AndroidPermissions>::SetInstance(nullptr);
    ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
    Modules::LocalNotifications::QvLocalNotificationsHelper::ReleaseJavaClass();
    Modules::LocalNotifications::AndroidLocalNotificationUtils::ResetApiLevel();
}
BENCHMARK(RebuildSixtyFourAtFocusLoss)->Unit(benchmark::kMicrosecond);

}  // namespace
