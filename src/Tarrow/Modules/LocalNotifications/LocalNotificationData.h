#pragma once
// One notification as handed to the platform, or as read back from it. Fixed once built.

#include <cstdint>
#include <string>

#include "Tarrow/Time/DateTime.h"

namespace Tarrow::Modules::LocalNotifications {

class LocalNotificationData {
public:
    LocalNotificationData(std::int32_t id, std::string title, std::string body, DateTime scheduledTime,
                          std::string smallIcon, std::string largeIcon)
        : id_(id),
          title_(std::move(title)),
          body_(std::move(body)),
          scheduledTime_(scheduledTime),
          smallIcon_(std::move(smallIcon)),
          largeIcon_(std::move(largeIcon)) {}

    // The request id: the day slot of a generated notification, the caller's for a custom one.
    std::int32_t Id() const { return id_; }
    const std::string& Title() const { return title_; }
    const std::string& Body() const { return body_; }
    // Local time.
    const DateTime& ScheduledTime() const { return scheduledTime_; }
    const std::string& SmallIcon() const { return smallIcon_; }
    const std::string& LargeIcon() const { return largeIcon_; }

private:
    std::int32_t id_;
    std::string title_;
    std::string body_;
    DateTime scheduledTime_;
    std::string smallIcon_;
    std::string largeIcon_;
};

}  // namespace Tarrow::Modules::LocalNotifications
