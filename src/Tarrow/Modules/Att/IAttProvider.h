#pragma once
// The platform side of the app-tracking prompt.

#include <string>

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::Att {

class IAttProvider {
public:
    virtual ~IAttProvider() = default;

    // (accepted) once the user has answered the prompt.
    virtual Event<bool>& OnAttPopupClosed() = 0;
    // Whether this provider can show the prompt on this device.
    virtual bool DoesHandleAtt() const = 0;
    // Whether tracking is already allowed.
    virtual bool IsAttAccepted() const = 0;
    virtual std::string Version() const = 0;
    virtual void Initialize(bool isNewUser, bool shouldShowForOldUsers) = 0;
    // The user sees no ads.
    virtual void SetAdsAreDisabled() = 0;
    virtual void ShowAttPopup() = 0;
    virtual void NotifyRoundComplete() = 0;
    virtual void NotifyGameEnd() = 0;
};

}  // namespace Tarrow::Modules::Att
