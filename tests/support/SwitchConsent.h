/*
 * Keeps one flag, false at the start, and reports itself active and initialized throughout, so a
 * module under test need not wait for it.
 */
#pragma once
// A targeted-ads consent that tests switch by hand; each switch raises its event.

#include <string>

#include "Tarrow/Modules/Consent/IWithdrawableConsentProvider.h"

class SwitchConsent final : public Tarrow::Modules::Consent::IWithdrawableConsentProvider {
public:
    Tarrow::Event<>& OnConsentGiven() override { return given_; }
    Tarrow::Event<>& OnConsentWithdrawn() override { return withdrawn_; }
    bool IsActive() const override { return true; }
    bool IsConsentGiven() const override { return consent_; }
    bool IsDataInitialized() const override { return true; }
    void Initialize(bool&) override {}
    void GiveConsent() override {
        // The flag changes before the event goes out, so a listener that asks IsConsentGiven gets
        // the new answer. Giving consent twice raises the event twice.
        consent_ = true;
        given_.Raise();
    }
    void WithdrawConsent() override {
        consent_ = false;
        withdrawn_.Raise();
    }
    std::string TypeName() const override { return "SwitchConsent"; }

private:
    bool consent_ = false;
    Tarrow::Event<> given_;
    Tarrow::Event<> withdrawn_;
};
