/*
 * Writes localized text to a label with rich text switched on; the keys, parameters and lookups
 * are handled by the base class.
 */
#pragma once
// A localized rich-text label (link, size and colour tags).

#include "localization/Components/ALocalizedTextBase.h"

namespace Quorvin::Localization::Components {

class LocalizedRichText : public ALocalizedTextBase {
    ENGINE_TYPE_NAME("Quorvin.Localization.Components.LocalizedRichText")

public:
    void UpdateParameters(std::vector<std::string> newParameters, bool alsoFetchLocalization) override {
        ApplyParameters(std::move(newParameters), alsoFetchLocalization);
    }
    void UpdateComponentText(const std::string& localizedText) override {
        if (auto* label = Label()) {
            // Set at every write, so a label whose flag was changed elsewhere gets it back with
            // the next text.
            label->SetRichTextEnabled(true);
            label->SetText(localizedText);
        }
    }
};

}  // namespace Quorvin::Localization::Components
