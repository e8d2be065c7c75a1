#pragma once
// "Local Notifications": the permission state, the notification that opened the app, test notifications
// and the schedule. Built anew each time the page shows.

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "Tarrow/Modules/LocalNotifications/PermissionStatus.h"

namespace Tarrow::Modules::LocalNotifications {

class LocalNotificationsDebugMenu : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.LocalNotifications.LocalNotificationsDebugMenu")

public:
    std::string GetPageTitle() const override { return "Local Notifications"; }

    // The status name in its colour; another value is logged and shows nothing.
    static std::string StatusText(PermissionStatusType status);
    static std::string OpenedFromText();

protected:
    void OnEnable() override;

private:
    void Build();
    void ScheduleAndRefresh();
    void RefreshNext();
    void RefreshUpcoming();

    Engine::Handle<DebugMenu::Controls::TextControl> next_;
    Engine::Handle<DebugMenu::Controls::TextControl> upcoming_;
    Engine::Handle<DebugMenu::Controls::ButtonControl> refreshNext_;
    Engine::Handle<DebugMenu::Controls::ButtonControl> refreshUpcoming_;
};

}  // namespace Tarrow::Modules::LocalNotifications
