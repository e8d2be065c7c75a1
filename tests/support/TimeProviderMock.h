#pragma once
// A clock that tests set by hand; it starts at the device's local time.

#include "Tarrow/Time/ITimeProvider.h"

namespace Tarrow {

class TimeProviderMock : public ITimeProvider {
public:
    DateTime Now() const override { return nowLocal_; }
    std::optional<DateTime> NowOnline() const override { return nowLocal_; }
    DateTime NowLocal() const override { return nowLocal_; }
    void SetNowLocal(const DateTime& now) { nowLocal_ = now; }
    void AdvanceSeconds(double seconds) { nowLocal_ = nowLocal_.AddSeconds(seconds); }

private:
    DateTime nowLocal_ = DateTime::Now();
};

}  // namespace Tarrow
