#pragma once
// Offers a newer version of the app from inside the game. The remote record "InAppUpdatesConfig"
// switches it on; the platform then checks once, the first sighting of a version is remembered, and the
// update flow starts only on the ladder of day gaps after it. A downloaded flexible update waits in the
// user-distraction queue ahead of every other entry and is installed at the next moment the game
// allows. It keeps its own status: Disabled or Ready after every apply. Main thread only.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "Tarrow/Data/DataCacheStoragePrefs.h"
#include "Tarrow/Events/UserDistractionsHandler.h"
#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/InAppUpdates/IDateTimeProvider.h"
#include "Tarrow/Modules/InAppUpdates/IInAppUpdateStrategy.h"
#include "Tarrow/Modules/InAppUpdates/IPlatform.h"
#include "Tarrow/Time/DateTime.h"

namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}

namespace Tarrow::Modules::InAppUpdates {

class InAppUpdateController : public Module<InAppUpdateController> {
    ENGINE_TYPE_NAME("Tarrow.Modules.InAppUpdates.InAppUpdateController")

public:
    static constexpr const char* RemoteConfigKey = "InAppUpdatesConfig";
    static constexpr const char* LastCheckedVersionKey = "InAppUpdates-LastCheckedVersion";
    static constexpr const char* LastUpdateDetectedDateKey = "InAppUpdates-LastUpdateDetectedDate";
    static constexpr std::int32_t DistractionPriority = std::numeric_limits<std::int32_t>::max();

    using PlatformFactory = std::function<std::shared_ptr<IPlatform>(Engine::Component&)>;

    InAppUpdateController();

    bool UseInternalStatus() const override { return true; }

    // Keeps the system, follows its config-ready event and applies at once.
    void Initialize(RemoteConfigSystem::IRemoteConfigSystem* remoteConfig);
    void ApplyRemoteConfig();

    void SaveData(int newLastCheckedVersion);
    void DeleteData();
    void SetupData();
    std::optional<int> LastCheckedVersion() const;
    // The stored first sighting; the provider's now when there is none. A text that does not parse is
    // logged and replaced by the provider's now.
    DateTime LastUpdateDetectedDate();

    IPlatform* Platform() const { return _platform.get(); }
    IInAppUpdateStrategy* Strategy() const { return _inAppUpdateStrategy.get(); }
    const std::shared_ptr<IDateTimeProvider>& TimeProvider() const { return _timeProvider; }
    void SetTimeProvider(std::shared_ptr<IDateTimeProvider> provider) { _timeProvider = std::move(provider); }
    // The platform the next set-up makes; the Google Play one unless replaced (the debug tools' fake).
    void SetPlatformFactory(PlatformFactory factory) { platformFactory_ = std::move(factory); }

    // The queued installation, by identity.
    UserDistractionsHandler::DistractionAction DistractionAction() const;

protected:
    void OnDestroy() override;

private:
    void OnCheckIfUpdateAvailable(bool isAvailable, int newVersion);
    void OnUpdateDownloaded(UpdateState state);
    void OnUpdateApplied();
    void Subscribe(IPlatform& platform);
    void Unsubscribe(IPlatform& platform);
    void DisableModule();

    std::shared_ptr<IPlatform> _platform;
    std::shared_ptr<IInAppUpdateStrategy> _inAppUpdateStrategy;
    RemoteConfigSystem::IRemoteConfigSystem* _remoteConfig = nullptr;
    std::shared_ptr<IDateTimeProvider> _timeProvider;
    PlatformFactory platformFactory_;
    DataCacheStoragePrefs prefs_;
    bool queued_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tarrow::Modules::InAppUpdates
