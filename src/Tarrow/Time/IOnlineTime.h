#pragma once
// The server time the online-time service keeps, once it has one.

#include "Tarrow/Time/DateTime.h"

namespace Tarrow {

class IOnlineTime {
public:
    virtual ~IOnlineTime() = default;
    virtual bool IsAvailable() const = 0;
    virtual DateTime NowUtc() const = 0;
};

}  // namespace Tarrow
