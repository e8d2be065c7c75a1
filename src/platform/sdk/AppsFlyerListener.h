#pragma once
// What the AppsFlyer SDK calls back: the conversion-data and user-invite callbacks, one text each, on
// the main thread.

#include <string>

namespace Platform::Sdk {

class AppsFlyerListener {
public:
    virtual ~AppsFlyerListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

}  // namespace Platform::Sdk
