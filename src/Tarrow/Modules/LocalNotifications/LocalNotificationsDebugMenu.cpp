/*
 * Builds a debug page whose buttons act on the notifications module and whose texts report its
 * state. Each callback fetches the module instance when it runs and does nothing, or shows a
 * fallback text, when there is none. The schedule part has an order: its two refresh buttons start
 * disabled, and a press on the schedule button fills both texts and then enables them. The page
 * keeps handles to just those four controls, since they change after they are built.
 */
#include "Tarrow/Modules/LocalNotifications/LocalNotificationsDebugMenu.h"

#include <exception>

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/LocalNotifications/LocalNotifications.h"
#include "Tarrow/Modules/LocalNotifications/QvLocalNotificationsHelper.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/EnumNames.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "engine/Ui/TextAnchor.h"

namespace Tarrow::Modules::LocalNotifications {

namespace {

// Nothing refers to this object by name; its construction during static initialization is its
// whole use, so it must not be removed as an unused variable.
const DebugMenu::DebugPageRegistrar<LocalNotificationsDebugMenu> registrar;
constexpr const char* kNotScheduledYet = "Press Schedule notifications";

// Null when the module has no instance as well as when it has no platform, so callers need a
// single check.
ILocalNotificationsPlatform* ThePlatform() {
    auto* module = LocalNotifications::UnsafeInstance();
    return module ? module->Platform() : nullptr;
}

// Debug texts read the device: a failing read shows as its error rather than ending the page.
template <class F>
std::string Read(F read) {
    try {
        return read();
    } catch (const std::exception& e) {
        return DebugColorHelper::Red(std::string(e.what()));
    }
}

}  // namespace

std::string LocalNotificationsDebugMenu::StatusText(PermissionStatusType status) {
    switch (status) {
        case PermissionStatusType::NotRequested:
            return DebugColorHelper::Yellow(std::string("NotRequested"));
        case PermissionStatusType::Allowed:
            return DebugColorHelper::Green(std::string("Allowed"));
        case PermissionStatusType::Denied:
            return DebugColorHelper::Red(std::string("Denied"));
    }
    // Reached only by a number outside the three enumerators, for example one cast from an
    // integer: 3 logs "Unknown permission status: 3" and gives an empty text. With no default
    // label in the switch, a compiler can warn when a new enumerator is left out.
    Debug::LogErrorFormat("Unknown permission status: {0}", static_cast<std::int32_t>(status));
    return {};
}

// Gives "None" both without a module and when no notification has been received. The title and id
// come from the last received notification, whereas the count comes from the saved record and so
// covers earlier openings too.
std::string LocalNotificationsDebugMenu::OpenedFromText() {
    auto* module = LocalNotifications::UnsafeInstance();
    if (!module) return "None";
    const auto last = module->LastReceivedNotification();
    if (!last) return "None";
    return TextFormat::Format("{0}\nRequestId: {1}\nCount: {2}", last->Title(), last->Id(),
                              module->SavedData().CountOfOpenAppByNotification);
}

// Clearing comes before building because Build adds every control anew; without it a second
// showing would double them. With no menu system the page is left as it was.
void LocalNotificationsDebugMenu::OnEnable() {
    if (!MenuSystem()) return;
    ClearPage();
    Build();
}

void LocalNotificationsDebugMenu::Build() {
    // A lookup rather than a stored pointer: the callbacks outlive this call, and the module may
    // be gone by the time one is pressed.
    auto module = [] { return LocalNotifications::UnsafeInstance(); };
    AddButton("Clear Data", Bind("ClearData", [module] {
                  if (auto* m = module()) m->ClearData();
              }));
    AddText("Permission status:", [] {
        return Read([] {
            auto* platform = ThePlatform();
            return platform ? StatusText(platform->PermissionStatus()) : std::string();
        });
    });
    // A missing platform reads "False", just like a platform that is not handled manually.
    AddText("Handled Manually", [] {
        auto* platform = ThePlatform();
        return std::string(platform && platform->IsHandledManually() ? "True" : "False");
    });
    AddButton("Force Trigger Event", Bind("TriggerEvent", [module] {
                  if (auto* m = module()) m->TriggerEvent();
              }));
    AddText("Permission declined once: ", [] {
        return Read([] { return std::string(QvLocalNotificationsHelper::ShouldShowRequestPermissionRationale() ? "True" : "False"); });
    });
    AddText("Open from notification:", [] { return OpenedFromText(); });
    // The waits are in seconds, so "Test in 2m" carries 120.
    for (const auto& [name, seconds] : {std::pair{"Test in 1s", 1.0f}, std::pair{"Test in 5s", 5.0f},
                                        std::pair{"Test in 10s", 10.0f}, std::pair{"Test in 2m", 120.0f}}) {
        // The callback takes its own copy of the wait, because the pair behind the loop variables
        // does not outlive the loop while the button does.
        AddButton(name, Bind("SendTestNotification", [module, wait = seconds] {
                      if (auto* m = module()) m->SendTestNotification(wait);
                  }),
                  true);
    }
    AddButton("Test in 5m", Bind("SendTestNotification", [module] {
                  if (auto* m = module()) m->SendTestNotification(300);
              }));
    AddButton("Remove Pending", Bind("ClearScheduledNotifications", [module] {
                  if (auto* m = module()) m->ClearScheduledNotifications();
              }),
              true);
    AddButton("Dismiss Delivered", Bind("RemoveDeliveredNotifications", [module] {
                  if (auto* m = module()) m->RemoveDeliveredNotifications();
              }),
              true);
    AddButton("Schedule notifications", Bind("ScheduleNotifications", [this] { ScheduleAndRefresh(); }));
    refreshNext_ = AddButton("Refresh Next", Bind("RefreshNext", [this] { RefreshNext(); }), true);
    refreshUpcoming_ = AddButton("Refresh Upcoming", Bind("RefreshUpcoming", [this] { RefreshUpcoming(); }), true);
    // Until something has been scheduled from this page there is nothing to refresh. As the page
    // is rebuilt on each showing, the buttons are disabled again even if an earlier showing had
    // enabled them.
    for (auto* button : {refreshNext_.Get(), refreshUpcoming_.Get()})
        if (button && button->Button) button->Button->SetInteractable(false);
    // These two get a fixed text instead of a function, so they change only when the refresh
    // methods set a new value.
    next_ = AddText("Next:", std::string(kNotScheduledYet));
    upcoming_ = AddLongText("Upcoming:", std::string(kNotScheduledYet));
    if (upcoming_ && upcoming_->ValueText) upcoming_->ValueText->SetAlignment(Engine::Ui::TextAnchor::UpperRight);
}

// Scheduling comes first so that both texts show the new schedule. Without a module the texts keep
// their hint, yet the buttons are still enabled.
void LocalNotificationsDebugMenu::ScheduleAndRefresh() {
    if (auto* m = LocalNotifications::UnsafeInstance()) m->ScheduleNotifications();
    RefreshNext();
    RefreshUpcoming();
    for (auto* button : {refreshNext_.Get(), refreshUpcoming_.Get()})
        if (button && button->Button) button->Button->SetInteractable(true);
}

// Leaves the present text standing when either the control or the module is gone.
void LocalNotificationsDebugMenu::RefreshNext() {
    auto* m = LocalNotifications::UnsafeInstance();
    if (next_ && m) next_->SetValue(m->GetNextNotification());
}

void LocalNotificationsDebugMenu::RefreshUpcoming() {
    auto* m = LocalNotifications::UnsafeInstance();
    if (upcoming_ && m) upcoming_->SetValue(m->GetScheduledString());
}

}  // namespace Tarrow::Modules::LocalNotifications
