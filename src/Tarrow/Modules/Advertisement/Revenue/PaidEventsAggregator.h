#pragma once
// Sums the paid ad events on the device and sends one summary, "ad_revenue_agg", once the sum reaches
// the remote threshold (optionally also as a Facebook purchase), and when the app quits (Android) or goes
// to the background (iOS). The running sums survive restarts under "ad_revenue_agg" until a summary.
// Sums saturate instead of wrapping; an unreadable stored record is kept aside and a new one started.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "Tarrow/Modules/Advertisement/Revenue/IPaidEventsAggregator.h"
#include "Tarrow/Serialization/JsonField.h"
#include "engine/Component.h"

namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}

namespace Tarrow::Modules::Advertisement::Revenue {

class PaidEventsAggregator : public Engine::Component, public IPaidEventsAggregator {
    ENGINE_TYPE_NAME("Tarrow.Modules.Advertisement.Revenue.PaidEventsAggregator")
public:
    static constexpr const char* EventName = "ad_revenue_agg";
    static constexpr const char* TotalParameterKey = "valuemicros";
    static constexpr double DollarsToMicroDollars = 1000000.0;
    static constexpr double MicroDollarsToDollars = 1e-06;
    // What a paid event without an adapter class name counts under.
    static constexpr const char* UnknownNetwork = "unknown";

    struct PaidData {
        static constexpr const char* PrefsKey = "ad_revenue_agg";
        static constexpr const char* CorruptKey = "ad_revenue_agg_corrupt";

        std::int64_t TotalMicros = 0;
        std::map<std::string, std::int64_t> PerType;
        std::map<std::string, std::int64_t> PerNetwork;

        // The stored record, or a new empty one when none is stored or the stored one does not read.
        static PaidData LoadOrNew();
        // A key already in the keyed store's key list need not be listed again: one write instead of two.
        void Save(bool listKey = true) const;
        void Clear();
        static void Delete();
    };

    struct RemoteConfigData {
        static constexpr const char* KeyName = "ad_revenue_params";

        float Threshold = 0.1f;
        bool ShouldSendToFacebookAsIap = false;
    };

    void Initialize(RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem);
    void AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                        const std::string& mediationAdapterClassName) override;
    // Sends the summary when due (or, forced, whenever there is one); true when it was sent.
    bool EvaluateAndSendEvent(bool force);

    bool ShouldSendEvent() const { return !(ThresholdInMicrodollars() > static_cast<double>(_data.TotalMicros)); }
    double ThresholdInMicrodollars() const { return _thresholdInMicrodollars; }
    bool ShouldSendToFacebookAsIap() const { return _shouldSendToFacebookAsIap; }
    const PaidData& Data() const { return _data; }
    // For the paid events debug page, which clears the sums in memory.
    PaidData& MutableData() { return _data; }

    // The network name of an adapter class: the text after its last dot; "unknown" for no name.
    static std::string EnsureClassNameOnly(const std::string& mediationAdapterClassName);

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void UpdateThreshold();

    RemoteConfigSystem::IRemoteConfigSystem* _remoteConfigSystem = nullptr;
    double _thresholdInMicrodollars = static_cast<double>(RemoteConfigData{}.Threshold) * DollarsToMicroDollars;
    PaidData _data;
    // The record's key is in the keyed store's key list (it is listed at its first save after a summary).
    bool _keyListed = false;
    bool _shouldSendToFacebookAsIap = false;
};

}  // namespace Tarrow::Modules::Advertisement::Revenue

namespace Tarrow {

template <>
struct JsonContract<Modules::Advertisement::Revenue::PaidEventsAggregator::PaidData> {
    using D = Modules::Advertisement::Revenue::PaidEventsAggregator::PaidData;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("TotalMicros", &D::TotalMicros), JsonField("PerType", &D::PerType),
                               JsonField("PerNetwork", &D::PerNetwork));
    }
};

template <>
struct JsonContract<Modules::Advertisement::Revenue::PaidEventsAggregator::RemoteConfigData> {
    using D = Modules::Advertisement::Revenue::PaidEventsAggregator::RemoteConfigData;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Threshold", &D::Threshold),
                               JsonField("ShouldSendToFacebookAsIap", &D::ShouldSendToFacebookAsIap));
    }
};

}  // namespace Tarrow
