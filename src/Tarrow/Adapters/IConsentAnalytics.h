#pragma once
// ADAPTER, until the game-side analytics facade lands: its two consent events ("qv_targeted_ads" and
// "qv_targeted_ads_settings", group "consent", "type" = "consent" or "no_consent"). The facade holds
// events sent before it starts; consent reaches it through ServiceLocator<IConsentAnalytics>.

namespace Tarrow {

class IConsentAnalytics {
public:
    virtual ~IConsentAnalytics() = default;
    virtual void SendConsentAnalytic(bool consent) = 0;
    virtual void SendConsentSettingsAnalytic(bool consent) = 0;
};

}  // namespace Tarrow
