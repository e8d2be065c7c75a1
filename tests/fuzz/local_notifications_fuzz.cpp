// The notifications module's readers: its stored record and the old record of earlier versions (any
// text in the preference store), and the desktop Android side's saved notifications and permission
// answer. A record always loads (an unreadable one is set aside) and writes back to what it read; a
// saved state either parses and prints back to the same state or is refused.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Modules/LocalNotifications/NotificationDataMigrator.h"
#include "platform/Files.h"
#include "platform/android/AndroidNotificationCenter.h"
#include "platform/android/AndroidPermissions.h"

namespace {

using namespace Tarrow::Modules::LocalNotifications;

void Require(bool condition) {
    if (!condition) std::abort();
}

void StoredRecord(std::string_view text, std::string_view key) {
    FuzzStore::Fresh();
    Tarrow::DataCache::SaveString(key, text);
    const LocalNotificationsData data = NotificationDataMigrator::LoadData();
    for (const auto& [hour, count] : data.AppOpenedHourCounter.Entries()) Require(hour >= 0 && hour <= 23 && count >= 0);
    const auto again = Tarrow::DataCache::Deserialize<LocalNotificationsData>(Tarrow::DataCache::Serialize(data));
    Require(again == data);
}

void PackageState(std::string_view text) {
    Platform::Android::AndroidNotificationCenter::State state;
    try {
        state = Platform::Android::AndroidNotificationCenter::Parse(text);
    } catch (const std::exception&) {
        return;
    }
    const auto again = Platform::Android::AndroidNotificationCenter::Parse(Platform::Android::AndroidNotificationCenter::Print(state));
    Require(again.NextId == state.NextId && again.Saved.size() == state.Saved.size() &&
            again.Channels.size() == state.Channels.size() && again.DismissedUpToMs == state.DismissedUpToMs);
}

void PermissionAnswer(std::string_view text) {
    auto& store = FuzzStore::Fresh();
    const std::string file = store.Folder() / "permissions.txt";
    Platform::Files::WriteText(file, text);
    auto profile = std::make_shared<Platform::DeviceProfile>();
    Platform::Android::JavaThread thread("fuzz callbacks");
    Platform::Android::AndroidPermissions permissions(profile, thread, file);
    (void)permissions.AreNotificationsEnabled();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    switch (input.Reader(4)) {
        case 0:
            StoredRecord(input.Text(), NotificationDataMigrator::DataSaveId);
            break;
        case 1:
            StoredRecord(input.Text(), NotificationDataMigrator::OldDataKey);
            break;
        case 2:
            PackageState(input.Text());
            break;
        default:
            PermissionAnswer(input.Text());
            break;
    }
    return 0;
}
