/*
 * Writes localized text to a label with rich text switched off, leaving keys, parameters and
 * formatting to the base class.
 */
#pragma once
// A localized plain label.

#include "localization/Components/ALocalizedTextBase.h"

namespace Quorvin::Localization::Components {

class LocalizedText : public ALocalizedTextBase {
    ENGINE_TYPE_NAME("Quorvin.Localization.Components.LocalizedText")

public:
    void UpdateParameters(std::vector<std::string> newParameters, bool alsoFetchLocalization) override {
        ApplyParameters(std::move(newParameters), alsoFetchLocalization);
    }
    void UpdateComponentText(const std::string& localizedText) override {
        if (auto* label = Label()) {
            // Repeated at each write, so the flag does not depend on how the label was set up.
            label->SetRichTextEnabled(false);
            label->SetText(localizedText);
        }
    }
};

}  // namespace Quorvin::Localization::Components
