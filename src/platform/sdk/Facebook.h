#pragma once
// Desktop stand-in for the Facebook SDK (SDK name "facebook"). Init answers through the continuation
// queue: success by default, failure with the FailAnswer script, late with Held, never with Never.
// Tests can start it as already initialised and make LogAppEvent throw on chosen calls. The advertiser
// switches and the automatic-logging switch are readable. An app event is recorded as its name, the
// value to sum (empty text when none), then name/value pairs in map order.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/sdk/SdkStandIn.h"

namespace Platform::Sdk {

struct FacebookInitParams {
    std::string AppId;
    std::string ClientToken;
    bool Cookie = true;
    bool Logging = false;
    bool Status = true;
    bool Xfbml = false;
    bool FrictionlessRequests = true;
    std::string Locale = "en_US";
};

class Facebook : public SdkStandIn {
public:
    using ParameterMap = std::map<std::string, SdkValue>;

    static Facebook& Instance();

    bool IsInitialized() const;
    void Init(const FacebookInitParams& params, std::function<void()> onInitComplete);
    void ActivateApp();
    void SetAutoLogAppEventsEnabled(bool enabled);
    void SetAdvertiserTrackingEnabled(bool enabled);
    void SetAdvertiserIDCollectionEnabled(bool enabled);
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const std::optional<ParameterMap>& parameters);
    void LogPurchase(double amount, std::string_view currency, const std::map<std::string, std::string>& parameters);

    bool AutoLogAppEventsEnabled() const;
    bool AdvertiserTrackingEnabled() const;
    bool AdvertiserIDCollectionEnabled() const;

    // For tests: the SDK is already up when the app starts; LogAppEvent throws on these calls (1 = first).
    void SetAlreadyInitialized(bool initialized);
    void ThrowOnLogAppEventCalls(std::set<int> calls);
    void Reset();

private:
    Facebook();

    mutable std::mutex mutex_;
    bool initialized_ = false;
    bool autoLog_ = false;
    bool advertiserTracking_ = false;
    bool advertiserIdCollection_ = false;
    int logAppEventCalls_ = 0;
    std::set<int> throwingCalls_;
};

}  // namespace Platform::Sdk
