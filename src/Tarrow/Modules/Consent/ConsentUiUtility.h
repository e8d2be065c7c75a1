#pragma once
// The settings screen's targeted-ads switch: on at once, off only after the user confirms.

#include <functional>

namespace Tarrow::Modules::Consent {

class ConsentUiUtility {
public:
    static void PromptForConsentChange(bool newValue, std::function<void()> onConsentKept);
};

}  // namespace Tarrow::Modules::Consent
