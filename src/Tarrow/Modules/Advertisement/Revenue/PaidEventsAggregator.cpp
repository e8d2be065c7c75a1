/*
 * Each paid value is added to one record in memory, which is then either sent and wiped or written
 * back to storage. Initialize must run first: it loads the stored record, which the first save
 * would otherwise overwrite, and has the remote config replace the default threshold, at once or
 * when the config becomes ready. EvaluateAndSendEvent is the one way out, shared by the check
 * after each event and the forced sends on pause and quit.
 */
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsAggregator.h"

#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Events/Delegate.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Native/Native.h"
#include "engine/Handle.h"
#include "platform/sdk/Facebook.h"
#include "platform/sdk/FirebaseAnalytics.h"

namespace Tarrow::Modules::Advertisement::Revenue {

namespace {

constexpr const char* kLogName = "PaidEventsAggregator";

// Stops at the largest sum instead of wrapping.
void AddSaturated(std::int64_t& sum, std::int64_t value) {
    // The room left is compared first, since sum + value could overflow: with 5 left below the
    // maximum, adding 10 gives the maximum. The value must not be negative, or the subtraction
    // would overflow; AggregateEvent turns such values away.
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    sum = sum > kMax - value ? kMax : sum + value;
}

// A stored sum below 0 cannot come from paid events; it is dropped.
bool DropNegative(std::int64_t& value) {
    if (value >= 0) return false;
    value = 0;
    return true;
}

}  // namespace

// --- the stored record

PaidEventsAggregator::PaidData PaidEventsAggregator::PaidData::LoadOrNew() {
    try {
        // No stored record gives empty sums; one that does not read throws and is handled below.
        PaidData data = DataCache::LoadData<PaidData>(PrefsKey).value_or(PaidData{});
        bool dropped = DropNegative(data.TotalMicros);
        // The |= runs DropNegative on each entry, so one bad sum does not end the check of the
        // rest.
        for (auto* map : {&data.PerType, &data.PerNetwork})
            for (auto& [name, sum] : *map) dropped |= DropNegative(sum);
        if (dropped) Debug::LogWarning(std::string(kLogName) + ": negative sums in the stored record read as 0");
        return data;
    } catch (const std::exception& e) {
        // As stored, also when it is not even Base64, so the sums can still be recovered by hand.
        try {
            auto& storage = DataCache::Storage();
            storage.SetString(CorruptKey, storage.GetString(PrefsKey));
        } catch (const std::exception& keep) {
            Debug::LogException(keep);
        }
        Debug::LogError(std::string(kLogName) + ": the stored record " + PrefsKey + " does not read (" + e.what() +
                        "); it is kept as " + CorruptKey + " and a new one is started");
        return PaidData{};
    }
}

void PaidEventsAggregator::PaidData::Save(bool listKey) const {
    DataCache::SaveData(PrefsKey, *this, listKey);
}

void PaidEventsAggregator::PaidData::Clear() {
    TotalMicros = 0;
    PerType.clear();
    PerNetwork.clear();
}

void PaidEventsAggregator::PaidData::Delete() {
    DataCache::RemoveData(PrefsKey);
}

// --- the aggregator

void PaidEventsAggregator::Initialize(RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem) {
    // Held without ownership and used again in UpdateThreshold, so it must still exist when the
    // config becomes ready. With null, the defaults stay: threshold 0.1 and no Facebook purchase.
    _remoteConfigSystem = remoteConfigSystem;
    _data = PaidData::LoadOrNew();
    _keyListed = false;
    if (!_remoteConfigSystem) return;
    if (_remoteConfigSystem->InitialFetchDone()) {
        UpdateThreshold();
        return;
    }
    // Kept for the process; it does nothing once this component is gone.
    _remoteConfigSystem->OnConfigReady().Subscribe(Delegate<void()>(
        [self = Engine::Handle<PaidEventsAggregator>(this)] {
            if (PaidEventsAggregator* aggregator = self.Get()) aggregator->UpdateThreshold();
        },
        "PaidEventsAggregator.UpdateThreshold"));
}

void PaidEventsAggregator::UpdateThreshold() {
    RemoteConfigData config;
    try {
        config = _remoteConfigSystem->GetValue<RemoteConfigData>(RemoteConfigData::KeyName).value_or(RemoteConfigData{});
    } catch (const std::exception& e) {
        Debug::LogError(std::string(kLogName) + ": the remote value " + RemoteConfigData::KeyName +
                        " does not read (" + e.what() + "); the defaults stay");
        config = RemoteConfigData{};
    }
    // ShouldSendEvent could not work with these: infinity is never reached, and NaN compares
    // false, which would make each event due.
    if (!std::isfinite(config.Threshold)) {
        Debug::LogError(std::string(kLogName) + ": the remote threshold is out of range; the default stays");
        config.Threshold = RemoteConfigData{}.Threshold;
    }
    // Converted once to the unit of the sums: the default 0.1 dollars gives about 100000 micros.
    // At 0 or below, any non-zero total is due at once.
    _thresholdInMicrodollars = static_cast<double>(config.Threshold) * DollarsToMicroDollars;
    _shouldSendToFacebookAsIap = config.ShouldSendToFacebookAsIap;
    Debug::LogFormat("{0} updated threshold to ${1:#.##} or micro${2}", ShortTypeName(), config.Threshold,
                     _thresholdInMicrodollars);
}

std::string PaidEventsAggregator::EnsureClassNameOnly(const std::string& mediationAdapterClassName) {
    if (mediationAdapterClassName.empty()) return UnknownNetwork;
    const auto dot = mediationAdapterClassName.rfind('.');
    if (dot == std::string::npos) return mediationAdapterClassName;
    // "a.b.FooAdapter" counts as "FooAdapter"; a name ending in a dot leaves nothing and counts as
    // unknown.
    const std::string network = mediationAdapterClassName.substr(dot + 1);
    return network.empty() ? UnknownNetwork : network;
}

void PaidEventsAggregator::AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                                          const std::string& mediationAdapterClassName) {
    if (valueMicros < 0) {
        Debug::LogWarning(std::string(kLogName) + ": a negative paid value is not aggregated: " +
                          std::to_string(valueMicros));
        return;
    }
    // The per-network and per-type sums are two splits of the same money, so they must not be
    // added together.
    AddSaturated(_data.TotalMicros, valueMicros);
    AddSaturated(_data.PerNetwork[EnsureClassNameOnly(mediationAdapterClassName)], valueMicros);
    AddSaturated(_data.PerType[adType], valueMicros);
    // A sent summary has already cleared the sums and removed the record, so there is nothing to
    // store. If it was not due or failed to send, the sums are saved.
    if (EvaluateAndSendEvent(false)) return;
    _data.Save(!_keyListed);
    _keyListed = true;
}

bool PaidEventsAggregator::EvaluateAndSendEvent(bool force) {
    // Holds for forced calls too, so quitting right after a summary sends no empty event.
    if (_data.TotalMicros == 0) return false;
    if (!force && !ShouldSendEvent()) return false;
    std::vector<Platform::Sdk::FirebaseParameter> parameters{{TotalParameterKey, _data.TotalMicros}};
    for (const auto* map : {&_data.PerType, &_data.PerNetwork})
        for (const auto& [name, sum] : *map) parameters.push_back({name, sum});
    try {
        Platform::Sdk::FirebaseAnalytics::Instance().LogEvent(EventName, parameters);
    } catch (const std::exception& e) {
        // The sums stay for the next attempt.
        Debug::LogError(std::string(kLogName) + ": the summary could not be sent: " + e.what());
        return false;
    }
    // The Firebase summary is out by now, so a failed purchase does not keep the sums; keeping
    // them would report the same money to Firebase again. 150000 micros are logged as 0.15 USD.
    if (_shouldSendToFacebookAsIap) {
        try {
            Platform::Sdk::Facebook::Instance().LogPurchase(
                // Divided rather than multiplied by 1e-06: 5 micros are then exactly the nearest double to 0.000005.
                static_cast<double>(_data.TotalMicros) / DollarsToMicroDollars, "USD",
                {{"source", "aggregated_ad_revenue"}});
        } catch (const std::exception& e) {
            Debug::LogError(std::string(kLogName) + ": the Facebook purchase could not be sent: " + e.what());
        }
    }
    // Memory and storage are emptied together: a record left behind would be loaded at the next
    // start and counted twice.
    _data.Clear();
    PaidData::Delete();
    _keyListed = false;
    return true;
}

void PaidEventsAggregator::OnApplicationPause(bool paused) {
    // The call on return, with paused false, sends nothing. Forced, so sums below the threshold go
    // out too.
    if (Native::IsIos && paused) EvaluateAndSendEvent(true);
}

void PaidEventsAggregator::OnApplicationQuit() {
    if (Native::IsAndroid) EvaluateAndSendEvent(true);
}

}  // namespace Tarrow::Modules::Advertisement::Revenue
