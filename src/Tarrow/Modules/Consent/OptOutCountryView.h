/*
 * Adds two texts to the single-button view and no answer of its own, so the button and its click
 * stay with the base class. Start is the only step it overrides.
 */
#pragma once
// The view for every other country: one play button that gives the terms and targeted ads.

#include <string_view>

#include "Tarrow/Modules/Consent/ASingleButtonCountryView.h"
#include "localization/Components/LocalizedRichText.h"

namespace Tarrow::Modules::Consent {

class OptOutCountryView : public ASingleButtonCountryView {
    ENGINE_TYPE_NAME("Tarrow.Modules.Consent.OptOutCountryView")

public:
    static constexpr std::string_view PromptKey = "qv_consent_opt_out_prompt";
    static constexpr std::string_view DisclaimerKey = "qv_consent_opt_out_disclaimer";
    // {0} takes the product name, so a game called "Chess" ends the prompt with "Chess" on its
    // second line.
    static constexpr std::string_view PromptFallback = "Press 'Play' to start playing \n{0}";
    // {0} is the user agreement link and {1} the privacy policy link, in the order Start passes
    // them.
    static constexpr std::string_view DisclaimerFallback =
        "By pressing \"Play\", I confirm that I have read and accepted the\n"
        "<link=\"{0}\"><u>Terms & Conditions</u></link> and <link=\"{1}\"><u>Privacy Policy</u></link>";

    Engine::Handle<Quorvin::Localization::Components::LocalizedRichText> _promptText;
    Engine::Handle<Quorvin::Localization::Components::LocalizedRichText> _disclaimerText;

protected:
    void Start() override;
};

}  // namespace Tarrow::Modules::Consent
