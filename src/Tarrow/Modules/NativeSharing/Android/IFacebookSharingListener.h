#pragma once
// How a Facebook share went. Handlers get the listener as sender and run on the Java side's thread.

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/NativeSharing/Android/OnErrorEventArgs.h"
#include "Tarrow/Modules/NativeSharing/Android/OnSuccessEventArgs.h"

namespace Tarrow::Modules::NativeSharing::Android {

class IFacebookSharingListener {
public:
    virtual ~IFacebookSharingListener() = default;
    virtual Event<const IFacebookSharingListener&, const OnSuccessEventArgs&>& OnSuccess() = 0;
    virtual Event<const IFacebookSharingListener&>& OnCancel() = 0;
    virtual Event<const IFacebookSharingListener&, const OnErrorEventArgs&>& OnError() = 0;
};

}  // namespace Tarrow::Modules::NativeSharing::Android
