#pragma once
// The app's analytics facade: builds the analytics bus once at library start-up with the automatic
// trackers, and offers one call per event of the catalogue. Every name is lower-case with the prefix
// "qv_"; enum values travel as their analytics names; after most events the parameter-less names that
// spell the values are sent too. Before the bus exists consent and attribution events are kept and sent
// once it is built; every other event is dropped. All calls on the main thread.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/Analytics/AnalyticsConfig.h"
#include "Tarrow/Modules/Analytics/AnalyticsNames.h"
#include "Tarrow/Modules/Analytics/Manager.h"
#include "Tarrow/Modules/Analytics/Parameter.h"
#include "engine/Handle.h"

namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}
namespace Tarrow::Modules::Facebook {
class FacebookManager;
}

namespace Tarrow {

class AppFocusTracker;
class RemoteConfigVariation;
namespace AnalyticsSystem {
class PlaytimeTracker;
class RemoteConfig;
}  // namespace AnalyticsSystem

class Analytics {
public:
    using Parameters = std::vector<AnalyticsSystem::Parameter>;
    // Name-value pairs in the order they are sent.
    using TextPairs = std::vector<std::pair<std::string, std::string>>;

    struct CacheableEventData {
        std::string Group;
        std::string EventId;
        Parameters EventParameters;
    };

    // --- set-up and queries
    static void Initialize(Modules::RemoteConfigSystem::IRemoteConfigSystem* remoteConfig,
                           Modules::Facebook::FacebookManager* facebook,
                           std::optional<AnalyticsSystem::AnalyticsConfig> config = std::nullopt);
    static bool ManagerExists() { return static_cast<bool>(manager_); }
    static bool IsReady() { return manager_ && manager_->Inited(); }
    static AnalyticsSystem::Manager::ProviderList NotInitializedProviders();
    static AnalyticsSystem::Manager::ProviderList GetProviders();
    // The bus as the module's status; none before Initialize.
    static IModuleStatus* ModuleSatatusProvider() { return manager_.get(); }
    static AnalyticsSystem::Manager* GetManager() { return manager_.get(); }
    static void SendOrCacheEvent(const std::string& group, const std::string& eventName, Parameters parameters);
    static const std::vector<CacheableEventData>& CachedEvents() { return cachedEvents_; }
    static void Dispose();

    static AnalyticsSystem::AppScreen CurrentAppScreen() { return currentAppScreen_; }
    static void SetCurrentAppScreen(AnalyticsSystem::AppScreen screen) { currentAppScreen_ = screen; }
    static AnalyticsSystem::GameMode CurrentGameMode() { return currentGameMode_; }
    static void SetCurrentGameMode(AnalyticsSystem::GameMode mode) { currentGameMode_ = mode; }

    static Event<AnalyticsSystem::AppScreen>& OnShowScreen();
    static Event<AnalyticsSystem::GameEvent>& OnGame();
    static Event<>& OnDispose();

    // --- the catalogue
    static void SendAdAnalytics(AdvertisementType type, AdvertisementEvent adEvent);
    static void Advertisement(AdvertisementType type, AdvertisementEvent adEvent, AnalyticsSystem::AppScreen screen,
                              AnalyticsSystem::GameMode mode);
    static void ShowScreen(AnalyticsSystem::AppScreen screen);
    static void Game(AnalyticsSystem::GameEvent gameEvent, int score, const Parameters& extraParameters = {});
    static void GameMode(AnalyticsSystem::GameMode mode, AnalyticsSystem::GameEvent gameEvent, int score);
    static void Round(AnalyticsSystem::GameEvent gameEvent, int score);
    static void RoundMode(AnalyticsSystem::GameMode mode, AnalyticsSystem::GameEvent gameEvent, int score);
    static void UseTheme(AnalyticsSystem::ThemeItem slot, const std::string& itemName);
    static void UseTheme(AnalyticsSystem::ThemeItem slot, int itemNumber);
    static void ItemUsed(AnalyticsSystem::GameItem item);
    static void InAppPurchase(AnalyticsSystem::GameItem item, InAppPurchaseEvent purchaseEvent);
    static void NotificationPermissionAllowed();
    static void NotificationPermissionDenied();
    static void AppOpenedByNotification(int count);
    static void SendConsentAnalytic(bool given);
    static void SendConsentSettingsAnalytic(bool given);
    static void SendAppsFlyerCampaignEvent(const TextPairs& values);
    static void LogAppsFlyerAdRevenue(const std::string& adNetwork, double revenue, const std::string& currency,
                                      const std::optional<std::map<std::string, std::string>>& values);
    static void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                                 AnalyticsSystem::CrossPromoMediaTypes media);
    static void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                            AnalyticsSystem::CrossPromoMediaTypes media, bool openStore);
    static void CrossPromotionStoreImpression(const std::string& appId, const std::string& openedFrom);
    static void CrossPromotionStoreClick(const std::string& appId, const std::string& openedFrom);
    static void CrossPromotionStoreShow(const std::string& openedFrom);
    static void CrossPromotionStoreShowNoAction(const std::string& openedFrom);
    static void CrossPromotionMoreGamesButtonClicked(const std::string& appId, const std::string& openedFrom);
    static void DailyChallenge(AnalyticsSystem::GameMode mode, AnalyticsSystem::GameEvent gameEvent,
                               const std::string& date);
    static void ExtraRoll(bool enabled);
    static void TutorialOpen(AnalyticsSystem::TutorialSource source);
    static void TutorialFinish();
    static void TutorialSkip(AnalyticsSystem::TutorialScreen screen);
    // Five pairs: the first two values sent as decimal text, the last three as integers; sent a second
    // after the call, or as soon after as the bus exists.
    static void SendFirstTimeCloudSync(const std::vector<std::pair<std::string, int>>& pairs);

    // The campaign name of a cross-promotion medium: the bundle identifier and its suffix, or empty.
    static std::string CampaignName(AnalyticsSystem::CrossPromoMediaTypes media);

    // Dispose, kept events dropped and the screen and mode back at their defaults (a new process in tests).
    static void ResetForTests();

private:
    static void Send(const std::string& group, const std::string& eventId, const Parameters& parameters = {});
    static void SendFlattened(const std::string& group, const std::string& eventId);
    static void SetUserProperty(const std::string& id, const std::string& value);
    static void TrySendCloudSync(std::vector<std::pair<std::string, int>> pairs);

    static inline std::unique_ptr<AnalyticsSystem::Manager> manager_;
    static inline std::shared_ptr<AnalyticsSystem::RemoteConfig> remoteConfig_;
    static inline Engine::Handle<AnalyticsSystem::PlaytimeTracker> playtimeTracker_;
    static inline Engine::Handle<AppFocusTracker> appFocusTracker_;
    static inline Engine::Handle<RemoteConfigVariation> remoteConfigVariation_;
    static inline AnalyticsSystem::AppScreen currentAppScreen_ = AnalyticsSystem::AppScreen::Game;
    static inline AnalyticsSystem::GameMode currentGameMode_ = AnalyticsSystem::GameMode::Default;
    static inline std::vector<CacheableEventData> cachedEvents_;
};

}  // namespace Tarrow
