#pragma once
// Resolves the ad configuration from the app declination and the remote value "AdsConfig". It needs no
// ad module, so anything may resolve one before the module exists; the module forwards its FillConfig
// here.
//
// A remote value that does not parse would otherwise leave the caller without any configuration (and the
// module's start without ads for the run): it is logged and the default remote record applies, while the
// declination's ids still do.

#include "Tarrow/Modules/Advertisement/Config/AdsConfig.h"
#include "Tarrow/Native/RuntimePlatform.h"

namespace Tarrow {
class AppDeclinationManager;
}
namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}

namespace Tarrow::Modules::Advertisement {

class AdsConfigBuilder {
public:
    // Where the ids are for: the platform's record and, on iOS, the iPhone or the iPad set.
    struct Device {
        RuntimePlatform Platform = RuntimePlatform::Android;
        bool IsPhone = true;
        bool IsTablet = false;
    };

    // For the running platform and device, as `Native` reports them.
    static AdsConfig FillConfig(const AppDeclinationManager& declinationManager,
                                const RemoteConfigSystem::IRemoteConfigSystem& remoteConfigSystem);
    static AdsConfig FillConfig(const AppDeclinationManager& declinationManager,
                                const RemoteConfigSystem::IRemoteConfigSystem& remoteConfigSystem,
                                Device device);

    // The remote record, or the default one when the value is absent, empty or unreadable (logged).
    static AdsConfigRemote ReadRemote(const RemoteConfigSystem::IRemoteConfigSystem& remoteConfigSystem);
    // False when a value is there and does not read; an absent or empty one reads as the defaults.
    static bool IsRemoteReadable(const RemoteConfigSystem::IRemoteConfigSystem& remoteConfigSystem);
    static Device RunningDevice();
};

}  // namespace Tarrow::Modules::Advertisement
