#pragma once
// The online-time module as a shareable source for the time provider: it answers through the module's
// instance while there is one, and as unavailable otherwise.
#include "Tarrow/Time/IOnlineTime.h"

namespace Tarrow::Modules::OnlineTime {

class OnlineTimeProxy : public IOnlineTime {
public:
    DateTime NowUtc() const override;
    bool IsAvailable() const override;
    ServiceList Services() const override;
    void FetchTime() override;
};

}  // namespace Tarrow::Modules::OnlineTime
