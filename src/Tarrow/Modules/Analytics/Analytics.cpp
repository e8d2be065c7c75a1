/*
 * Turns calls with typed arguments into named events and user properties for the single static
 * manager_ that Initialize builds and Dispose drops. A catalogue call spells its enums through
 * Name, sends the event with parameters through Send, and often adds a parameter-less name through
 * SendFlattened. Consent and attribution events go through SendOrCacheEvent, whose queue
 * Initialize empties. The last screen and game mode are remembered here, so that an ad event can
 * say where it happened. Ad revenue and parts of cross promotion go straight to the AppsFlyer SDK
 * and do not need the manager.
 */
#include "Analytics.h"

#include <chrono>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/Analytics/AnalyticsConstants.h"
#include "Tarrow/Modules/Analytics/AnalyticsRemoteConfig.h"
#include "Tarrow/Modules/Analytics/AppFocusTracker.h"
#include "Tarrow/Modules/Analytics/FacebookProvider.h"
#include "Tarrow/Modules/Analytics/FirebaseProvider.h"
#include "Tarrow/Modules/Analytics/PlaytimeTracker.h"
#include "Tarrow/Modules/Analytics/RemoteConfigVariation.h"
#include "Tarrow/Modules/AppsFlyer/AppsFlyerManager.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "engine/World.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/sdk/AppsFlyerAdRevenue.h"
#include "platform/sdk/Crashlytics.h"

namespace Tarrow {

using namespace AnalyticsSystem;
using Names = AnalyticsNameStringExtension;

namespace {

constexpr const char* kGroupAds = "ads";
constexpr const char* kGroupAdsRewarded = "ads_rewarded";
constexpr const char* kGroupApplication = "application";
constexpr const char* kGroupAppsFlyer = "appsflyer";
constexpr const char* kGroupCloudData = "cloud_data";
constexpr const char* kGroupConsent = "consent";
constexpr const char* kGroupCrossPromotion = "cross_promotion";
constexpr const char* kGroupGame = "game";
constexpr const char* kGroupIap = "iap";
constexpr const char* kGroupOptions = "options";
constexpr const char* kGroupTutorial = "tutorial";
// Pause between two attempts of TrySendCloudSync; the first delay, in SendFirstTimeCloudSync, is
// written there on its own.
constexpr double kCloudSyncWaitSeconds = 1.0;

// The enum's type picks the GetAnalyticsName overload, so a parameter value and the flattened name
// of the same event are spelled alike.
template <class E>
std::string Name(E value) {
    return Names::GetAnalyticsName(value);
}

// The explicit 64-bit type keeps the score an integer parameter; the braces allow this only
// because widening an int loses nothing.
Parameter Score(int score) {
    return Parameter("score", std::int64_t{score});
}

const char* ConsentType(bool given) {
    return given ? "consent" : "no_consent";
}

// These words become user property values, so changing their case would split the existing values
// into two sets.
const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Initialize calls this in the middle of its work, so a standard exception from the crash reporter
// is logged here and set-up goes on.
void CrashLog(std::string_view text) {
    try {
        Platform::Sdk::Crashlytics::Instance().Log(text);
    } catch (const std::exception& e) {
        Debug::LogError("Crash reporter call failed: " + ExceptionText::Full(e));
    }
}

// Args is deduced from both the event and the trailing arguments, so their types must match
// exactly or the call does not compile. The handler logs the failing listener's own name next to
// the event's.
template <class... Args>
void RaiseLogged(const Event<Args...>& event, std::string_view name, Args... args) {
    event.RaiseEach(
        [name](const auto& listener, std::exception_ptr error) {
            Debug::LogError("Analytics: a listener of " + std::string(name) + " (" + listener.Name() +
                            ") failed: " + ExceptionText::Full(error));
        },
        args...);
}

// Destroys the whole owning object, not just the component, since Initialize gives each tracker an
// object of its own. An empty handle, as after a start without a world, is simply reset, so a
// second Dispose does no harm here.
template <class T>
void DestroyObjectOf(Engine::Handle<T>& handle) {
    if (T* component = handle.Get()) component->GetWorld().Destroy(component->Owner());
    handle.Reset();
}

Modules::AppsFlyer::AppsFlyerManager* StoreLinkListener() {
    return Modules::AppsFlyer::AppsFlyerManager::Instance();
}


// The impression and the click carry the same parameters.
Analytics::Parameters CrossPromotionParameters(const std::string& appId, const std::string& trackId,
                                               const std::string& campaign) {
    // The track id is added on iOS alone and comes first; the campaign text then goes out under
    // two keys.
    Analytics::Parameters parameters;
    if (Native::IsIos) parameters.emplace_back("trackID", trackId);
    parameters.emplace_back("appID", appId);
    parameters.emplace_back("media", campaign);
    parameters.emplace_back("compaign", campaign);
    return parameters;
}

}  // namespace

// --- set-up

Event<AppScreen>& Analytics::OnShowScreen() {
    // Built on first use, so a listener can subscribe before Initialize, even from another static
    // initialiser. Dispose does not touch the event object, so subscriptions outlive the manager.
    static Event<AppScreen> event;
    return event;
}

Event<GameEvent>& Analytics::OnGame() {
    static Event<GameEvent> event;
    return event;
}

Event<>& Analytics::OnDispose() {
    static Event<> event;
    return event;
}

// Order matters: the remote config wrapper comes first because the manager takes it, then the
// manager because the trackers take its pointer, and last the kept events because they need the
// manager. A null remoteConfig is accepted here and counts as a first fetch not yet done.
void Analytics::Initialize(Modules::RemoteConfigSystem::IRemoteConfigSystem* remoteConfig,
                           Modules::Facebook::FacebookManager* facebook, std::optional<AnalyticsConfig> config) {
    const AnalyticsConfig settings = config.value_or(AnalyticsConfig{});
    // A second call changes nothing, even with another config, until Dispose has dropped the
    // manager.
    if (manager_) return;
    // With the first fetch already done no config-ready event follows this run: read the list now.
    remoteConfig_ = std::make_shared<AnalyticsSystem::RemoteConfig>(
        remoteConfig, remoteConfig && remoteConfig->InitialFetchDone());

    // Firebase depends on its setting alone, Facebook also on a manager being passed in. With
    // neither, the manager is still built, with an empty list.
    Manager::ProviderList providers;
    if (settings.InitializeFirebaseProvider) providers.push_back(std::make_shared<FirebaseProvider>());
    if (settings.InitializeFacebookProvider && facebook)
        providers.push_back(std::make_shared<FacebookProvider>(facebook));
    // From this line on the manager_ checks in the catalogue calls pass, and SendOrCacheEvent
    // sends instead of queueing.
    manager_ = std::make_unique<Manager>(Config::DefaultUserId(), settings, remoteConfig_, providers);

    // The trackers need a world to live in, and their objects are marked to survive a scene load.
    // The handles are kept so that Dispose can destroy the objects. Without a world the handles
    // stay empty, but events sent by hand still reach the manager.
    if (Engine::World* world = Engine::World::Current()) {
        auto& playtimeObject = world->CreateObject("Analytics Auto Tracker");
        world->DontDestroyOnLoad(playtimeObject);
        auto& playtime = playtimeObject.AddComponent<PlaytimeTracker>();
        playtime.InjectDependencies(manager_.get(), remoteConfig);
        playtimeTracker_ = &playtime;

        auto& focusObject = world->CreateObject("Analytics App Focus Tracker");
        world->DontDestroyOnLoad(focusObject);
        auto& focus = focusObject.AddComponent<AppFocusTracker>();
        focus.InjectDependencies(manager_.get());
        appFocusTracker_ = &focus;

        auto& variationObject = world->CreateObject("Analytics Remote Config Variation");
        world->DontDestroyOnLoad(variationObject);
        auto& variation = variationObject.AddComponent<RemoteConfigVariation>();
        variation.Initialize(remoteConfig, manager_.get());
        remoteConfigVariation_ = &variation;
    } else {
        Debug::LogError("Analytics: no running world, the automatic trackers are not created");
    }

    CrashLog("Anltcs init");
    if (!cachedEvents_.empty()) {
        CrashLog("Anltcs sending cached events");
        // The queue is moved to a local first, so the loop never walks a vector that a nested call
        // could change. A moved-from vector has no guaranteed content, hence the explicit clear.
        // Events leave in the order they were queued.
        auto kept = std::move(cachedEvents_);
        cachedEvents_.clear();
        for (const auto& event : kept) manager_->SendEvent(event.Group, event.EventId, event.EventParameters);
    }
}

Manager::ProviderList Analytics::NotInitializedProviders() {
    return manager_ ? manager_->NotInitializedProviders() : Manager::ProviderList{};
}

Manager::ProviderList Analytics::GetProviders() {
    return manager_ ? manager_->GetProviders() : Manager::ProviderList{};
}

// What counts is that the manager exists, not that IsReady is true. The parameters are taken by
// value so the queue can move them in; the queue has no limit and does not merge duplicates.
void Analytics::SendOrCacheEvent(const std::string& group, const std::string& eventName, Parameters parameters) {
    if (manager_)
        manager_->SendEvent(group, eventName, parameters);
    else
        cachedEvents_.push_back({group, eventName, std::move(parameters)});
}

// The queue, the screen and the mode are kept, so a consent event sent after this waits for the
// next Initialize. OnDispose is raised last, so its listeners already see ManagerExists() as
// false.
void Analytics::Dispose() {
    manager_.reset();
    remoteConfig_.reset();
    DestroyObjectOf(playtimeTracker_);
    DestroyObjectOf(appFocusTracker_);
    DestroyObjectOf(remoteConfigVariation_);
    RaiseLogged(OnDispose(), "OnDispose");
}

// The queue is cleared after Dispose, so an event that an OnDispose listener queues is dropped as
// well.
void Analytics::ResetForTests() {
    Dispose();
    cachedEvents_.clear();
    currentAppScreen_ = AppScreen::Game;
    currentGameMode_ = AnalyticsSystem::GameMode::Default;
}

// Without a manager the event is dropped silently. The store calls carry no check of their own and
// rely on this one; the checks elsewhere mainly save building names for nothing.
void Analytics::Send(const std::string& group, const std::string& eventId, const Parameters& parameters) {
    if (manager_) manager_->SendEvent(group, eventId, parameters);
}

// The one place where the duplicate switch is applied. Details must be spelled into eventId,
// because no parameters go with it.
void Analytics::SendFlattened(const std::string& group, const std::string& eventId) {
    if (Config::SendDuplicatedSingleEvents) Send(group, eventId);
}

void Analytics::SetUserProperty(const std::string& id, const std::string& value) {
    if (manager_) manager_->SetUserProperty(id, value);
}

std::string Analytics::CampaignName(CrossPromoMediaTypes media) {
    const std::string_view suffix = Names::CampaignSuffix(media);
    // An empty suffix gives an empty result rather than the bare bundle identifier, which lets
    // callers put "Unknown" in its place. For instance, "com.example" with suffix "_x" gives
    // "com.example_x".
    if (suffix.empty()) return {};
    return Native::Device().BundleId + std::string(suffix);
}

// --- ads, screens, game

void Analytics::SendAdAnalytics(AdvertisementType type, AdvertisementEvent adEvent) {
    // The screen is the last one given to ShowScreen or SetCurrentAppScreen; the mode is the last
    // one from GameMode, RoundMode or SetCurrentGameMode.
    Advertisement(type, adEvent, currentAppScreen_, currentGameMode_);
}

// The screen and mode passed here serve this event only and do not replace the remembered ones.
void Analytics::Advertisement(AdvertisementType type, AdvertisementEvent adEvent, AppScreen screen,
                              AnalyticsSystem::GameMode mode) {
    if (!manager_) return;
    // Rewarded ads report to a group of their own; the other types share one.
    const std::string group = type == AdvertisementType::Rewarded ? kGroupAdsRewarded : kGroupAds;
    const std::string typeName = Name(type), eventName = Name(adEvent), screenName = Name(screen),
                      modeName = Name(mode);
    Send(group, "qv_ads",
         {Parameter("type", typeName), Parameter("event", eventName), Parameter("screen", screenName),
          Parameter("mode", modeName)});
    SendFlattened(group, TextFormat::Format("qv_ads_{0}_{1}", typeName, eventName));
    // A second, longer flattened name follows the short one, and the mode is spelled only on the
    // game screen. If the names were "a" for the type, "b" for the event, "c" for the screen and
    // "d" for the mode, another screen gives qv_ads_a_b_c and the game screen gives
    // qv_ads_a_b_game_d.
    if (screen != AppScreen::Game)
        SendFlattened(group, TextFormat::Format("qv_ads_{0}_{1}_{2}", typeName, eventName, screenName));
    else
        SendFlattened(group, TextFormat::Format("qv_ads_{0}_{1}_{2}_{3}", typeName, eventName, "game", modeName));
}

void Analytics::ShowScreen(AppScreen screen) {
    // Stored before the manager check, so a screen shown before Initialize still counts for later
    // ad events.
    currentAppScreen_ = screen;
    if (manager_) {
        Send(kGroupGame, "qv_screen_show", {Parameter("screen", Name(screen))});
        SendFlattened(kGroupGame, TextFormat::Format("qv_screen_{0}_show", Name(screen)));
    }
    // Listeners are told even when no manager exists and nothing was sent.
    RaiseLogged(OnShowScreen(), "OnShowScreen", screen);
}

// The extra parameters go only with the event named after gameEvent, not with "qv_game". The
// remembered mode is left alone; GameMode and RoundMode set it.
void Analytics::Game(GameEvent gameEvent, int score, const Parameters& extraParameters) {
    if (manager_) {
        Send(kGroupGame, "qv_game", {Parameter("event", Name(gameEvent)), Score(score)});
        // Sent whatever the duplicate switch says, and with parameters.
        Parameters flattened;
        // A start carries no score here, though "qv_game" above always has one. With score 120 and
        // one extra, a start sends just the extra, while another event sends the score and then
        // the extra.
        if (gameEvent != GameEvent::Start) flattened.push_back(Score(score));
        flattened.insert(flattened.end(), extraParameters.begin(), extraParameters.end());
        Send(kGroupGame, TextFormat::Format("qv_game_{0}", Name(gameEvent)), flattened);
    }
    RaiseLogged(OnGame(), "OnGame", gameEvent);
}

void Analytics::GameMode(AnalyticsSystem::GameMode mode, GameEvent gameEvent, int score) {
    // Remembered before the manager check, so ads report the right mode even if this event itself
    // is dropped.
    currentGameMode_ = mode;
    if (!manager_) return;
    Send(kGroupGame, "qv_game_mode",
         {Parameter("mode", Name(mode)), Parameter("event", Name(gameEvent)), Score(score)});
    SendFlattened(kGroupGame, TextFormat::Format("qv_game_{0}_{1}", Name(mode), Name(gameEvent)));
}

// Takes no mode and leaves the remembered one as it was.
void Analytics::Round(GameEvent gameEvent, int score) {
    if (!manager_) return;
    Send(kGroupGame, "qv_round", {Parameter("event", Name(gameEvent)), Score(score)});
    SendFlattened(kGroupGame, TextFormat::Format("qv_round_{0}", Name(gameEvent)));
}

void Analytics::RoundMode(AnalyticsSystem::GameMode mode, GameEvent gameEvent, int score) {
    // Shares the remembered mode with GameMode, so whichever of the two ran last decides what
    // SendAdAnalytics reports.
    currentGameMode_ = mode;
    if (!manager_) return;
    Send(kGroupGame, "qv_round_mode",
         {Parameter("mode", Name(mode)), Parameter("event", Name(gameEvent)), Score(score)});
    SendFlattened(kGroupGame, TextFormat::Format("qv_round_{0}_{1}", Name(mode), Name(gameEvent)));
}

// The choice is kept as one user property per slot. The event exists in flattened form only, so
// with the duplicate switch off just the property is set. Slot "a" with item "3" sets qv_theme_a
// to "3" and sends qv_theme_a_3.
void Analytics::UseTheme(ThemeItem slot, const std::string& itemName) {
    if (!manager_) return;
    SetUserProperty(TextFormat::Format("qv_theme_{0}", Name(slot)), itemName);
    SendFlattened(kGroupGame, "qv_theme" + TextFormat::Format("_{0}_{1}", Name(slot), itemName));
}

void Analytics::UseTheme(ThemeItem slot, int itemNumber) {
    UseTheme(slot, std::to_string(itemNumber));
}

void Analytics::ItemUsed(GameItem item) {
    if (!manager_) return;
    Send(kGroupIap, "qv_item_use", {Parameter("item", Name(item))});
    SendFlattened(kGroupIap, TextFormat::Format("qv_item_use_{0}", Name(item)));
}

// Reports to the same group as ItemUsed, so a purchase and the later use of an item sit together.
void Analytics::InAppPurchase(GameItem item, InAppPurchaseEvent purchaseEvent) {
    if (!manager_) return;
    Send(kGroupIap, "qv_iap", {Parameter("item", Name(item)), Parameter("event", Name(purchaseEvent))});
    SendFlattened(kGroupIap, TextFormat::Format("qv_iap_{0}_{1}", Name(item), Name(purchaseEvent)));
}

// --- notifications, consent, attribution

void Analytics::NotificationPermissionAllowed() {
    if (!manager_) return;
    // The property holds the current answer and is set regardless of the duplicate switch; the
    // event below depends on it. NotificationPermissionDenied writes the same property, so the
    // latest answer wins.
    SetUserProperty("qv_notification_permission", TrueOrFalse(true));
    SendFlattened(kGroupApplication, "qv_notification_permission_granted");
}

void Analytics::NotificationPermissionDenied() {
    if (!manager_) return;
    SetUserProperty("qv_notification_permission", TrueOrFalse(false));
    SendFlattened(kGroupApplication, "qv_notification_permission_not_granted");
}

void Analytics::AppOpenedByNotification(int count) {
    if (!manager_) return;
    // The count travels as decimal text in the property only; the event below does not carry it.
    SetUserProperty("qv_open_app_by_notification", std::to_string(count));
    SendFlattened(kGroupApplication, "qv_app_opened_by_notification");
}

void Analytics::SendConsentAnalytic(bool given) {
    // Queued when no manager exists, so an answer given before Initialize is not lost.
    SendOrCacheEvent(kGroupConsent, "qv_targeted_ads", {Parameter("type", ConsentType(given))});
}

void Analytics::SendConsentSettingsAnalytic(bool given) {
    SendOrCacheEvent(kGroupConsent, "qv_targeted_ads_settings", {Parameter("type", ConsentType(given))});
}

// Pairs become text parameters in the given order, and repeated names are not merged. An empty
// list still sends the event, without parameters.
void Analytics::SendAppsFlyerCampaignEvent(const TextPairs& values) {
    Parameters parameters;
    parameters.reserve(values.size());
    for (const auto& [name, value] : values) parameters.emplace_back(name, value);
    SendOrCacheEvent(kGroupAppsFlyer, "qv_attribution", std::move(parameters));
}

void Analytics::LogAppsFlyerAdRevenue(const std::string& adNetwork, double revenue, const std::string& currency,
                                      const std::optional<std::map<std::string, std::string>>& values) {
    // Passed when the caller gives no values. Being static and const like *values, it lets the
    // choice below yield a reference instead of copying a map.
    static const std::map<std::string, std::string> EmptyDictionary;
    Platform::Sdk::AppsFlyerAdRevenue::Instance().logAdRevenue(
        adNetwork, Platform::Sdk::MediationNetwork::GoogleAdMob, revenue, currency, values ? *values : EmptyDictionary);
}

// --- cross promotion

void Analytics::CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                                 CrossPromoMediaTypes media) {
    // The app id is required on both platforms, because it is a parameter of the event even where
    // the track id is the target.
    if (appId.empty()) return;
    // On iOS the target is the track id. An empty one ends the call, so neither AppsFlyer nor the
    // manager hears of the impression.
    const std::string& target = Native::IsIos ? trackId : appId;
    if (target.empty()) return;
    std::string campaign = CampaignName(media);
    if (campaign.empty()) campaign = "Unknown";
    // Recorded before the manager check, so AppsFlyer gets the impression even when the event
    // below is not sent.
    Platform::Sdk::AppsFlyer::Instance().recordCrossPromoteImpression(target, campaign, std::nullopt);
    if (manager_) Send(kGroupCrossPromotion, "qv_cp_impression", CrossPromotionParameters(appId, trackId, campaign));
    Debug::Log("Dispatch qv_cp_impression Impression for: " + appId + " in media " + campaign);
}

void Analytics::CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                            CrossPromoMediaTypes media, bool openStore) {
    if (appId.empty()) return;
    const std::string& target = Native::IsIos ? trackId : appId;
    if (target.empty()) return;
    std::string campaign = CampaignName(media);
    if (campaign.empty()) campaign = "Unknown";
    // With openStore false, AppsFlyer is not called and no store opens, but the click event is
    // still sent.
    if (openStore)
        Platform::Sdk::AppsFlyer::Instance().attributeAndOpenStore(target, campaign, std::nullopt, StoreLinkListener());
    if (manager_) Send(kGroupCrossPromotion, "qv_cp_click", CrossPromotionParameters(appId, trackId, campaign));
    Debug::Log("Dispatch qv_cp_click Click for: " + appId + " in media " + campaign);
}

void Analytics::CrossPromotionStoreImpression(const std::string& appId, const std::string& openedFrom) {
    // The store has one fixed suffix, so CampaignName and its "Unknown" fallback are not involved.
    // The campaign goes to AppsFlyer only, while the origin goes to both AppsFlyer and the event.
    const std::string campaign = Native::Device().BundleId + std::string(Names::StoreCampaignSuffix);
    Platform::Sdk::AppsFlyer::Instance().recordCrossPromoteImpression(
        appId, campaign, Platform::Sdk::AppsFlyer::ValueMap{{"opened_from", openedFrom}});
    Send(kGroupCrossPromotion, "qv_cp_store_app_impression",
         {Parameter("appID", appId), Parameter("opened_from", openedFrom)});
    Debug::Log("Event qv_cp_store_app_impression: ID: " + appId + " Opened from " + openedFrom);
}

void Analytics::CrossPromotionStoreClick(const std::string& appId, const std::string& openedFrom) {
    const std::string campaign = Native::Device().BundleId + std::string(Names::StoreCampaignSuffix);
    // Opens the store through AppsFlyer before the event is sent, and does so without a manager
    // too; Send then drops the event.
    Platform::Sdk::AppsFlyer::Instance().attributeAndOpenStore(
        appId, campaign, Platform::Sdk::AppsFlyer::ValueMap{{"opened_from", openedFrom}}, StoreLinkListener());
    Send(kGroupCrossPromotion, "qv_cp_store_app_click",
         {Parameter("appID", appId), Parameter("opened_from", openedFrom)});
    Debug::Log("Eventqv_cp_store_app_click: ID: " + appId + " Opened from " + openedFrom);
}

void Analytics::CrossPromotionStoreShow(const std::string& openedFrom) {
    Send(kGroupCrossPromotion, "qv_cp_store_show", {Parameter("opened_from", openedFrom)});
    Debug::Log("Eventqv_cp_store_show: Opened from " + openedFrom);
}

void Analytics::CrossPromotionStoreShowNoAction(const std::string& openedFrom) {
    Send(kGroupCrossPromotion, "qv_cp_store_show_no_action", {Parameter("opened_from", openedFrom)});
    Debug::Log("Eventqv_cp_store_show_no_action: Opened from " + openedFrom);
}

void Analytics::CrossPromotionMoreGamesButtonClicked(const std::string& appId, const std::string& openedFrom) {
    // An empty origin is replaced by "Unknown" here, whereas the store calls above pass it on as
    // given.
    Send(kGroupCrossPromotion, "qv_cp_more_games_button_click",
         {Parameter("appID", appId), Parameter("opened_from", openedFrom.empty() ? "Unknown" : openedFrom)});
}

// --- the calls nothing in this app makes but the debug page

void Analytics::DailyChallenge(AnalyticsSystem::GameMode mode, GameEvent gameEvent, const std::string& date) {
    // The date is sent as given under "id" and kept out of the flattened name, which keeps the
    // number of distinct names small. The remembered mode is not changed.
    if (!manager_) return;
    Send(kGroupGame, "qv_daily_challenge",
         {Parameter("mode", Name(mode)), Parameter("event", Name(gameEvent)), Parameter("id", date)});
    SendFlattened(kGroupGame, TextFormat::Format("qv_daily_challenge_{0}_{1}", Name(mode), Name(gameEvent)));
}

void Analytics::ExtraRoll(bool enabled) {
    if (!manager_) return;
    SetUserProperty("qv_extra_roll_enabled", TrueOrFalse(enabled));
    // Only switching off sends an event; switching on shows in the user property alone.
    if (!enabled) SendFlattened(kGroupOptions, "qv_extra_roll_disable");
}

// Opening, finishing and skipping share the event "qv_tutorial" and differ in "action". Opening
// adds the source, skipping adds the screen, and finishing adds nothing.
void Analytics::TutorialOpen(TutorialSource source) {
    if (!manager_) return;
    const std::string action = Name(TutorialAction::Open);
    Send(kGroupTutorial, "qv_tutorial", {Parameter("action", action), Parameter("source", Name(source))});
    SendFlattened(kGroupTutorial, TextFormat::Format("qv_tutorial_{0}_{1}", action, Name(source)));
}

void Analytics::TutorialFinish() {
    if (!manager_) return;
    const std::string action = Name(TutorialAction::Finish);
    Send(kGroupTutorial, "qv_tutorial", {Parameter("action", action)});
    SendFlattened(kGroupTutorial, TextFormat::Format("qv_tutorial_{0}", action));
}

void Analytics::TutorialSkip(TutorialScreen screen) {
    if (!manager_) return;
    const std::string action = Name(TutorialAction::Skip);
    Send(kGroupTutorial, "qv_tutorial", {Parameter("action", action), Parameter("screen", Name(screen))});
    SendFlattened(kGroupTutorial, TextFormat::Format("qv_tutorial_{0}_{1}", action, Name(screen)));
}

void Analytics::SendFirstTimeCloudSync(const std::vector<std::pair<std::string, int>>& pairs) {
    // No pairs means nothing is scheduled and nothing is sent.
    if (pairs.empty()) return;
    Engine::World* world = Engine::World::Current();
    if (!world) {
        Debug::LogError("Analytics: no running world to send the first cloud sync from");
        return;
    }
    // The lambda holds its own copy of the pairs, because the caller's vector may be gone when it
    // runs.
    world->PostAfter(std::chrono::milliseconds(1000), [pairs] { TrySendCloudSync(pairs); });
}

void Analytics::TrySendCloudSync(std::vector<std::pair<std::string, int>> pairs) {
    if (!manager_) {
        // Waits again for as long as there is no manager, with no limit on attempts. If Initialize
        // runs 2.5 seconds after the first call, the attempts at about 1 and 2 seconds wait again
        // and the one at about 3 seconds sends. The cast is needed because fractional seconds do
        // not convert implicitly to whole nanoseconds.
        if (Engine::World* world = Engine::World::Current())
            world->PostAfter(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::duration<double>(kCloudSyncWaitSeconds)),
                             [pairs = std::move(pairs)] { TrySendCloudSync(pairs); });
        return;
    }
    Parameters parameters;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto& [name, value] = pairs[i];
        // The position decides the type, so the caller's order matters: values 3, 4 and 5 leave as
        // "3", "4" and the integer 5. The number of pairs is not checked here.
        if (i < 2)
            parameters.emplace_back(name, std::to_string(value));
        else
            parameters.emplace_back(name, std::int64_t{value});
    }
    Send(kGroupCloudData, "qv_cloud_sync_first_open", parameters);
}

}  // namespace Tarrow
