#pragma once
// The Firebase Analytics backend: ready as soon as Initialize returns.

#include "Tarrow/Modules/Analytics/IProvider.h"

namespace Tarrow::AnalyticsSystem {

class FirebaseProvider : public IProvider {
public:
    // The SDK's user-property name for the sign-up method.
    static constexpr const char* kSignUpMethodProperty = "sign_up_method";

    void Initialize(const std::string& userId, const AnalyticsConfig& config) override;
    void SetUserProperty(const std::string& id, const std::string& value) override;
    void SendEvent(const std::string& group, const std::string& eventName,
                   const std::vector<Parameter>& parameters) override;
    int EventsSentCount() const override { return eventsSentCount_; }
    ModuleStatus Status() const override { return status_; }
    std::string_view TypeName() const override { return "FirebaseProvider"; }

private:
    ModuleStatus status_ = ModuleStatus::WaitingInitialization;
    AnalyticsConfig config_;
    int eventsSentCount_ = 0;
};

}  // namespace Tarrow::AnalyticsSystem
