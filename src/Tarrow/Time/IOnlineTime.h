#pragma once
// The server time the online-time service keeps, once it has one.

#include <memory>
#include <vector>

#include "Tarrow/Time/DateTime.h"

namespace Tarrow::Modules::OnlineTime {
class OnlineTimeService;
}

namespace Tarrow {

class IOnlineTime {
public:
    using ServiceList = std::vector<std::shared_ptr<Modules::OnlineTime::OnlineTimeService>>;

    virtual ~IOnlineTime() = default;
    // Derived from the last answer and the device time since; meaningful only while available.
    virtual DateTime NowUtc() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual ServiceList Services() const = 0;
    // Asks the services again unless a fetch is running.
    virtual void FetchTime() = 0;
};

}  // namespace Tarrow
