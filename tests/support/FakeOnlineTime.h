#pragma once
// An online time for tests: the device's UTC time, available unless set otherwise, no services.
#include "Tarrow/Time/IOnlineTime.h"

namespace Tarrow::Modules::OnlineTime {

class FakeOnlineTime : public IOnlineTime {
public:
    DateTime NowUtc() const override { return DateTime::UtcNow(); }
    bool IsAvailable() const override { return available; }
    ServiceList Services() const override { return {}; }
    void FetchTime() override {}

    bool available = true;
};

}  // namespace Tarrow::Modules::OnlineTime
