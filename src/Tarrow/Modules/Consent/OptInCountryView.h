/*
 * Adds a second answer to the single-button view and keeps the text and scene references for it.
 * Awake connects the extra button, Start fills in the disclaimer, and NonRelevantAdsClicked
 * records the answer before it raises the event that continues loading.
 */
#pragma once
// The view for opt-in countries: accept (terms and targeted ads) or ads that are not personalised
// (terms only).

#include <string_view>

#include "Tarrow/Modules/Consent/ASingleButtonCountryView.h"
#include "localization/Components/LocalizedRichText.h"

namespace Tarrow::Modules::Consent {

class OptInCountryView : public ASingleButtonCountryView {
    ENGINE_TYPE_NAME("Tarrow.Modules.Consent.OptInCountryView")

public:
    static constexpr std::string_view DisclaimerKey = "qv_gdpr_consent_opt_in_disclaimer";
    // Start passes the user agreement link for {0} and the privacy policy link for {1}; a change
    // of the numbering here needs the same change there.
    static constexpr std::string_view DisclaimerFallback =
        "By playing our game, you confirm you accept our privacy policy and terms and conditions.\n\n"
        "<link=\"{0}\"><u>Terms of Service</u></link>        <link=\"{1}\"><u>Privacy Policy</u></link>\n\n"
        "This app uses targeted advertising. Click 'Accept' to confirm you're happy for us to share your "
        "data "
        "with our partners, so you get personalised ads. You're also confirming you're over 16, and that you "
        "understand some of the ads might not be relevant.\n\n"
        "You can change your mind later within the settings of the app. And you can find out more about our "
        "partners and how we use your data in our Privacy Policy.";

    Engine::Handle<Quorvin::Localization::Components::LocalizedRichText> _disclaimerText;
    // Its click gives the terms and leaves a targeted-ads consent that is already given untouched.
    Engine::Handle<Engine::Ui::Button> _nonRelevantAdsButton;

protected:
    void Awake() override;
    void Start() override;

private:
    void NonRelevantAdsClicked();
};

}  // namespace Tarrow::Modules::Consent
