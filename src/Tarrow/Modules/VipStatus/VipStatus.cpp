/*
 * Works out the player's perks by checking the configured plans against the live subscription
 * state at each query, and gives a daily bonus once per local calendar day. Initialize comes
 * first: it subscribes to grants, takes the config, then becomes Ready at once or waits for the
 * input's ready or failure signal. The perk queries need the config and the input but not the
 * Ready status; the daily bonus also needs Ready and an available online time.
 */
#include "Tarrow/Modules/VipStatus/VipStatus.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Tarrow/Data/DataCacheStoragePrefs.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Inventory/InventoryExtension.h"
#include "platform/HeldSaves.h"

namespace Tarrow::Modules::VipStatus {

namespace {

constexpr double kSecondsPerDay = 86'400;
constexpr float kLowestCoinsMultiplier = 1;
constexpr float kHighestCoinsMultiplier = 100;
constexpr std::int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;

// Makes a key for Unsubscribe: the body is empty, and what it shares with the subscribed handler
// is the target and the name. The name must therefore be spelled the same in both places.
template <class... Args>
Delegate<void(Args...)> Named(const void* target, const char* name) {
    return Delegate<void(Args...)>(target, name, [](Args...) {});
}

}  // namespace

void VipStatus::Initialize(RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem,
                           std::shared_ptr<ISubscriptionState> subscriptionState, Inventory::IInventory* inventoryService,
                           std::shared_ptr<const IOnlineTime> online) {
    if (!remoteConfigSystem) throw std::invalid_argument("[VIPStatus] remoteConfig is null");
    if (!inventoryService) throw std::invalid_argument("[VIPStatus] inventory is null");
    if (!subscriptionState) throw std::invalid_argument("[VIPStatus] subscriptionState is null");

    // A second call starts over: nothing of the first one stays subscribed.
    alive_ = std::make_shared<int>(0);
    status_ = ModuleStatus::Initializing;
    prefs = std::make_unique<VipStatusPrefs>();
    input = std::move(subscriptionState);
    // Handlers of this call watch the new token. Those of an earlier call hold the old one, which
    // expired when alive_ was replaced.
    std::weak_ptr<int> alive = alive_;
    input->OnGranted().Subscribe({this, "OnGrant", [this, alive](const std::string& productId) {
                                      if (!alive.expired()) OnGrant(productId);
                                  }});
    inventory = inventoryService;
    onlineTime = std::move(online);
    remoteConfig = remoteConfigSystem;

    remoteConfig->OnConfigReady().Subscribe({this, "OnUpdateRemoteConfig", [this, alive] {
                                                 if (!alive.expired()) OnUpdateRemoteConfig();
                                             }});
    // Read now and not just at the event, so config is set before Ready is announced.
    TakeConfigFromRemoteConfig();

    // Here the ready event is raised inside this call. A listener added after Initialize has to
    // check the status instead of waiting for the event.
    if (input->IsReady()) {
        BecomeReady();
        return;
    }
    input->OnReady().Subscribe({this, "OnInputReady", [this, alive] {
                                    if (!alive.expired()) BecomeReady();
                                }});
    input->OnFailure().Subscribe({this, "OnInputFailure", [this, alive](const std::string& error) {
                                      if (alive.expired()) return;
                                      Debug::LogWarning("[VIPStatus] subscriptions failed: " + error);
                                      // A failure ends in Ready as well; the perks then rest on
                                      // what the input's IsActive answers.
                                      BecomeReady();
                                  }});
}

// The first of the two signals ends the wait for both, so the ready event is raised once.
void VipStatus::BecomeReady() {
    EndReadyWait();
    if (status_ == ModuleStatus::Ready) return;
    status_ = ModuleStatus::Ready;
    onVipStatusReady_.Raise();
}

void VipStatus::EndReadyWait() {
    if (!input) return;
    input->OnReady().Unsubscribe(Named<>(this, "OnInputReady"));
    input->OnFailure().Unsubscribe(Named<const std::string&>(this, "OnInputFailure"));
}

void VipStatus::TakeConfigFromRemoteConfig() {
    std::optional<VipConfig> read;
    try {
        read = remoteConfig->GetValue<VipConfig>(RemoteConfigKey);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[VIPStatus] ") + RemoteConfigKey + " is malformed, keeping the previous one: " +
                        e.what());
        // After the first read config is set even when the value was malformed, so the queries
        // find an empty list of plans.
        if (!config) config = VipConfig{};
        return;
    }
    // An absent value replaces even a good earlier config with an empty one, unlike a malformed
    // value, which leaves it in place.
    if (!read) {
        Debug::LogWarning("[VIPStatus] Remote Config doesn't contain VIPConfig! Created Default!");
        read = VipConfig{};
    }
    // A perk multiplies coins up, and by a sane factor: a huge one overflows the grants and the
    // percentage shown, one below 1 would take coins away.
    for (auto& subscription : read->Subscriptions) {
        // 1 and 100 themselves pass; 0.5, 150, infinity and NaN are logged and become 1. The plan
        // keeps its other perks.
        const float multiplier = subscription.CoinsMultiplier;
        if (std::isfinite(multiplier) && multiplier >= kLowestCoinsMultiplier && multiplier <= kHighestCoinsMultiplier)
            continue;
        Debug::LogError("[VIPStatus] CoinsMultiplier " + std::to_string(multiplier) + " of \"" +
                        subscription.SubscriptionId + "\" is out of range, 1 is used");
        subscription.CoinsMultiplier = 1;
    }
    config = std::move(read);
}

void VipStatus::OnUpdateRemoteConfig() {
    // One config-ready event is followed per Initialize; after it the config stays as read.
    remoteConfig->OnConfigReady().Unsubscribe(Named<>(this, "OnUpdateRemoteConfig"));
    TakeConfigFromRemoteConfig();
}

void VipStatus::OnGrant(const std::string& productId) {
    if (!config) return;
    // A grant is passed on when its id is configured and the input already reports it active. The
    // return keeps a duplicate entry from raising the event twice.
    for (const auto& subscription : config->Subscriptions) {
        if (subscription.SubscriptionId == productId && IsActive(subscription)) {
            onVipGranted_.Raise(productId);
            return;
        }
    }
}

bool VipStatus::IsActive(const SubscriptionConfig& subscription) const {
    // Without an input, before Initialize, no plan counts as active.
    return input && input->IsActive(subscription.SubscriptionId);
}

bool VipStatus::AnyActive() const {
    if (!config) return false;
    for (const auto& subscription : config->Subscriptions)
        if (IsActive(subscription)) return true;
    return false;
}

bool VipStatus::IsNoAds() const {
    if (!config) return false;
    for (const auto& subscription : config->Subscriptions)
        if (!subscription.SubscriptionId.empty() && subscription.NoAds && IsActive(subscription)) return true;
    return false;
}

bool VipStatus::IsDoubleExp() const {
    if (!config) return false;
    for (const auto& subscription : config->Subscriptions)
        if (!subscription.SubscriptionId.empty() && subscription.DoubleExp && IsActive(subscription)) return true;
    return false;
}

float VipStatus::CoinsMultiplier() const {
    // Starts at the neutral factor. Active plans of 2 and 3 give 6; 20 and 10 would give 200 and
    // are cut to 100.
    float multiplier = 1;
    if (!config) return multiplier;
    for (const auto& subscription : config->Subscriptions)
        if (!subscription.SubscriptionId.empty() && IsActive(subscription)) multiplier *= subscription.CoinsMultiplier;
    // Several plans of sane factors still must not multiply past what a grant and its percentage can show.
    return std::min(multiplier, kHighestCoinsMultiplier);
}

std::vector<std::string> VipStatus::GetSubscriptions() const {
    std::vector<std::string> ids;
    if (config)
        for (const auto& subscription : config->Subscriptions) ids.push_back(subscription.SubscriptionId);
    return ids;
}

std::vector<std::string> VipStatus::GetActiveSubscriptions() const {
    std::vector<std::string> ids;
    if (config)
        for (const auto& subscription : config->Subscriptions)
            if (IsActive(subscription)) ids.push_back(subscription.SubscriptionId);
    return ids;
}

std::vector<Inventory::ItemConfig> VipStatus::GetDailyBonusItems() const {
    std::vector<Inventory::ItemConfig> items;
    // Bonuses of all active plans go into one list, so a player with two plans gets both.
    if (config)
        for (const auto& subscription : config->Subscriptions)
            if (IsActive(subscription)) Inventory::InventoryExtension::AddItems(items, subscription.DailyBonus.Items);
    return items;
}

// Seconds from the local midnight that began the collection day until now, or none when the online
// time or the prefs are missing. Collected at 22:00 and asked at 01:00 the next day, it gives 25
// hours, 90,000 seconds.
std::optional<double> VipStatus::SecondsSinceCollectionDayStart() const {
    if (!onlineTime || !onlineTime->IsAvailable() || !prefs) return std::nullopt;
    const DateTime collected = prefs->GetDailyBonusCollectedDateTime();
    // A time of Local kind is converted; one of another kind is taken as UTC with its ticks
    // unchanged.
    const DateTime utc = collected.Kind() == DateTimeKind::Local ? collected.ToUniversalTime()
                                                                 : DateTime(collected.Ticks(), DateTimeKind::Utc);
    const std::int64_t localCollected = utc.ToLocalTime().Ticks();
    // Rounds down to midnight. The second remainder keeps the time of day from going negative:
    // with a day of 10 ticks, 27 gives 27 - 7 = 20 and -3 gives -3 - 7 = -10.
    const std::int64_t dayStart = localCollected - ((localCollected % kTicksPerDay) + kTicksPerDay) % kTicksPerDay;
    const std::int64_t localNow = onlineTime->NowUtc().ToLocalTime().Ticks();
    return static_cast<double>(localNow - dayStart) / DateTime::kTicksPerSecond;
}

VipDailyBonusStatus VipStatus::GetVipDailyBonusStatus() const {
    if (status_ != ModuleStatus::Ready || !AnyActive()) return VipDailyBonusStatus::Unavailable;
    const auto since = SecondsSinceCollectionDayStart();
    // Without a known time the bonus is withheld, not offered.
    if (!since) return VipDailyBonusStatus::Unavailable;
    // Exactly 86,400 seconds is already the next day. A current time before the collection day
    // gives a negative number and still counts as collected.
    return *since < kSecondsPerDay ? VipDailyBonusStatus::CollectedToday : VipDailyBonusStatus::Available;
}

float VipStatus::GetDailyBonusTimeout() const {
    if (GetVipDailyBonusStatus() != VipDailyBonusStatus::CollectedToday) return 0;
    // The time left to the next local midnight: at 18:00 on the collection day it is 86,400 -
    // 64,800 = 21,600 seconds.
    return static_cast<float>(kSecondsPerDay - *SecondsSinceCollectionDayStart());
}

void VipStatus::CollectDailyBonus() {
    // Available also means that prefs and onlineTime are set, which the lines below use unchecked.
    if (GetVipDailyBonusStatus() != VipDailyBonusStatus::Available) return;
    const auto items = GetDailyBonusItems();
    // The day is marked and flushed before the grants, so a stop in between cannot let the same
    // bonus be collected twice.
    prefs->SetDailyBonusCollectedDateTime(onlineTime->NowUtc());
    prefs->SaveAndFlush();
    // The grants together: one sync after the collection's own.
    const Platform::HeldSaves oneSync(DataCacheStoragePrefs::Store());
    // oneSync must live through this loop; it is released at the end of the method, after the last
    // grant.
    for (const auto& item : items) inventory->AddItemConfig(item);
}

}  // namespace Tarrow::Modules::VipStatus
