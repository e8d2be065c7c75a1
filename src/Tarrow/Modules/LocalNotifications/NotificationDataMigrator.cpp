/*
 * Yields a usable notifications record whatever is in storage: the old record converted, the
 * current one, or a fresh one. An old record takes precedence for as long as its key exists, and
 * it gets one repair attempt before it is given up. Read errors end here instead of reaching the
 * caller.
 */
#include "Tarrow/Modules/LocalNotifications/NotificationDataMigrator.h"

#include <exception>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/LocalNotifications/CrashReporterLog.h"
#include "Tarrow/Modules/LocalNotifications/InvalidDataFixer.h"

namespace Tarrow::Modules::LocalNotifications {

void NotificationDataMigrator::KeepAside(std::string_view key) {
    // For example "local_notifications_data" is copied to "local_notifications_data_corrupt".
    const std::string aside = std::string(key) + "_corrupt";
    try {
        // As stored, also when it is not even Base64.
        auto& storage = DataCache::Storage();
        storage.SetString(aside, storage.GetString(key));
        Debug::LogError("Local notifications: the stored record \"" + std::string(key) +
                        "\" does not read; its text is kept as \"" + aside + "\" and a fresh record is used");
    } catch (const std::exception& e) {
        // A failed copy is only logged, so that loading still goes on with a fresh record.
        Debug::LogException(e);
    }
}

// Three steps, each tried when the one before throws: a plain read, the fixer's read, and a
// default record once the text is set aside. A read that finds no value also gives the default,
// whose target message is -1.
NotificationDataMigrator::OldData NotificationDataMigrator::LoadOldData() {
    try {
        return DataCache::LoadData<OldData>(OldDataKey).value_or(OldData{});
    } catch (const std::exception&) {
        CrashReporterLog("LN data fixed when deserializing");
    }
    try {
        return InvalidDataFixer::FixData(OldDataKey);
    } catch (const std::exception&) {
        CrashReporterLog("LN data fixed when fix after deserializing");
        KeepAside(OldDataKey);
        return OldData{};
    }
}

// Keeps the order of the notifications and turns each time into its binary form. Request ids, icon
// ids, the rounds played and the confirmation flag have no place in the new record and are
// dropped.
LocalNotificationsData NotificationDataMigrator::Convert(const OldData& old) {
    LocalNotificationsData data;
    for (const auto& ref : old.scheduledNotifications)
        data.ScheduledNotifications.push_back({ref.messageId, ScheduledNotification::ToBinary(ref.time)});
    data.TargetMessageId = old.targetMessageId;
    data.CountOfOpenAppByNotification = old.countOfOpenAppByNotification;
    data.AppOpenedHourCounter = old.AppOpenedHourCounter;
    return data;
}

LocalNotificationsData NotificationDataMigrator::LoadData() {
    if (DataCache::HasData(OldDataKey)) {
        LocalNotificationsData data = Convert(LoadOldData());
        try {
            // If saving throws, the removal is skipped and the next load imports again. The
            // converted data is returned either way, so this session works with it.
            DataCache::SaveData(DataSaveId, data, true);
            DataCache::RemoveData(OldDataKey);
        } catch (const std::exception& e) {
            Debug::LogError("Local notifications: the imported record could not be written: " + ExceptionText::Full(e));
        }
        return data;
    }
    if (!DataCache::HasData(DataSaveId)) return {};
    try {
        return DataCache::LoadData<LocalNotificationsData>(DataSaveId).value_or(LocalNotificationsData{});
    } catch (const std::exception&) {
        KeepAside(DataSaveId);
        return {};
    }
}

}  // namespace Tarrow::Modules::LocalNotifications
