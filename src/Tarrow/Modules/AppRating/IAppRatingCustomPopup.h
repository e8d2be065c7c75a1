#pragma once

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::AppRating {

// A prompt that reports the player's answer; raised on the main thread.
class IAppRatingCustomPopup {
public:
    virtual ~IAppRatingCustomPopup() = default;
    virtual Event<>& OnRated() = 0;
    virtual Event<>& OnNeverRemind() = 0;
    virtual Event<>& OnRemindMeLater() = 0;
};

}  // namespace Tarrow::Modules::AppRating
