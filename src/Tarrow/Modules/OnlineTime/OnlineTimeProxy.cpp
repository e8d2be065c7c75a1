/*
 * Forwards each call to the online-time module, looking its instance up anew every time and
 * storing no pointer, so the proxy may exist before the module and outlive it. Without an
 * instance, time comes from the device clock and a fetch request does nothing.
 */
#include "Tarrow/Modules/OnlineTime/OnlineTimeProxy.h"

#include "Tarrow/Modules/OnlineTime/OnlineTime.h"

namespace Tarrow::Modules::OnlineTime {

DateTime OnlineTimeProxy::NowUtc() const {
    const OnlineTime* time = OnlineTime::UnsafeInstance();
    return time ? time->NowUtc() : DateTime::UtcNow();
}

bool OnlineTimeProxy::IsAvailable() const {
    const OnlineTime* time = OnlineTime::UnsafeInstance();
    return time && time->IsAvailable();
}

IOnlineTime::ServiceList OnlineTimeProxy::Services() const {
    const OnlineTime* time = OnlineTime::UnsafeInstance();
    return time ? time->Services() : ServiceList{};
}

void OnlineTimeProxy::FetchTime() {
    if (OnlineTime* time = OnlineTime::UnsafeInstance()) time->FetchTime();
}

}  // namespace Tarrow::Modules::OnlineTime
