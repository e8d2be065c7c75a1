/*
 * Looks up the label's key on a localization update and hands the result to the subclass, which
 * writes it back through the shared helper.
 */
#include "Tarrow/Ui/LocalizationTextBase.h"

#include "engine/Ui/Text.h"
#include "localization/LocalizationController.h"

namespace Tarrow {

void LocalizationTextBase::OnLocalizationUpdate() {
    const std::string text = GetLocalizedValue();
    // Text equal to the key counts as missing, leaving the label untouched.
    if (text != LocalizedString.LocalizationId) UpdateComponentText(text);
}

std::string LocalizationTextBase::GetLocalizedValue() const {
    return Quorvin::Localization::Core::LocalizationController::Get(LocalizedString.LocalizationId);
}

void LocalizationTextBase::WriteLabel(const std::string& text, bool richText) {
    // Without a text component the write is skipped.
    if (auto* label = GetComponent<Engine::Ui::Text>()) {
        label->SetRichTextEnabled(richText);
        label->SetText(text);
    }
}

}  // namespace Tarrow
