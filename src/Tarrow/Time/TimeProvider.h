#pragma once
// The online time when the service has one, else the device clock (UTC).

#include <memory>

#include "Tarrow/Time/IOnlineTime.h"
#include "Tarrow/Time/ITimeProvider.h"

namespace Tarrow {

class TimeProvider : public ITimeProvider {
public:
    explicit TimeProvider(std::shared_ptr<const IOnlineTime> onlineTime)
        : onlineTime_(std::move(onlineTime)) {}

    DateTime Now() const override { return NowOnline().value_or(NowLocal()); }
    std::optional<DateTime> NowOnline() const override {
        if (onlineTime_ && onlineTime_->IsAvailable()) return onlineTime_->NowUtc();
        return std::nullopt;
    }
    DateTime NowLocal() const override { return DateTime::UtcNow(); }

private:
    std::shared_ptr<const IOnlineTime> onlineTime_;
};

}  // namespace Tarrow
