/*
 * Declares the backend that passes bus events on to Facebook; it holds a handle to the manager, a
 * copy of the switches and a count of its own.
 */
#pragma once
// The Facebook backend: app events through the Facebook manager's queue. Its status is the manager's.

#include "Tarrow/Modules/Analytics/IProvider.h"
#include "engine/Handle.h"

namespace Tarrow::Modules::Facebook {
class FacebookManager;
}

namespace Tarrow::AnalyticsSystem {

class FacebookProvider : public IProvider {
public:
    explicit FacebookProvider(Modules::Facebook::FacebookManager* facebook);

    void Initialize(const std::string& userId, const AnalyticsConfig& config) override;
    // User properties are dropped here, so they reach other backends only.
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SendEvent(const std::string& group, const std::string& eventName,
                   const std::vector<Parameter>& parameters) override;
    int EventsSentCount() const override { return eventsSentCount_; }
    ModuleStatus Status() const override;
    std::string_view TypeName() const override { return "FacebookProvider"; }

private:
    // Can yield null, so check the result of Get before use.
    Engine::Handle<Modules::Facebook::FacebookManager> facebook_;
    // Both switches are on until Initialize copies the real settings.
    AnalyticsConfig config_;
    int eventsSentCount_ = 0;
};

}  // namespace Tarrow::AnalyticsSystem
