#pragma once
// The settings screen's targeted-ads switch: on at once, off only after the user confirms. The callbacks
// tell the screen the answer, so its switch shows the consent rather than the tap.

#include <functional>

namespace Tarrow::Modules::Consent {

class ConsentUiUtility {
public:
    static void PromptForConsentChange(bool newValue, std::function<void()> onConsentKept,
                                      std::function<void()> onConsentWithdrawn = nullptr);
};

}  // namespace Tarrow::Modules::Consent
