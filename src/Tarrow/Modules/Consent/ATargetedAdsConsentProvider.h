#pragma once
// The targeted-ads consent under "targeted_ads". Older stored forms are migrated on a first launch.

#include "Tarrow/Modules/Consent/AWithdrawableConsentProvider.h"

namespace Tarrow::Modules::Consent {

class ATargetedAdsConsentProvider : public AWithdrawableConsentProvider {
public:
    static constexpr std::string_view DataKey = "targeted_ads";

    std::string_view DataPrefsKey() const override { return DataKey; }
    void Initialize(bool& isFirstLaunch) override;

protected:
    virtual void OnAfterInitialization(bool isFirstLaunch) = 0;
};

}  // namespace Tarrow::Modules::Consent
