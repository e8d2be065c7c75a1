#pragma once
// A consent stored as 1 or 0 under its key in the keyed store.

#include <string_view>

#include "Tarrow/Modules/Consent/IConsentProvider.h"

namespace Tarrow::Modules::Consent {

class AConsentProvider : public virtual IConsentProvider {
public:
    Event<>& OnConsentGiven() override { return onConsentGiven_; }
    bool IsConsentGiven() const override { return isConsentGiven_; }
    bool IsDataInitialized() const override;
    void GiveConsent() override;
    // Base loading: not a first launch; given when the stored integer is 1 (a missing entry reads 0).
    void Initialize(bool& isFirstLaunch) override;

    virtual std::string_view DataPrefsKey() const = 0;
    void Save();

protected:
    void SetConsentGiven(bool given) { isConsentGiven_ = given; }
    // "{0} data migrated. Old value: {1}"
    void LogMigrated(bool oldValue) const;

private:
    bool isConsentGiven_ = false;
    Event<> onConsentGiven_;
};

}  // namespace Tarrow::Modules::Consent
