#pragma once
// A library label: the text of its key, or, when the key is missing everywhere, the text it was
// designed with.

#include <string>

#include "Tarrow/Configuration/LocalizationString.h"
#include "localization/Components/LocalizationComponent.h"

namespace Tarrow {

class LocalizationTextBase : public LocalizationComponent {
public:
    void OnLocalizationUpdate() override;
    std::string GetLocalizedValue() const;
    virtual void UpdateComponentText(const std::string& localisedText) = 0;

    LocalizationString LocalizedString;

protected:
    void WriteLabel(const std::string& text, bool richText);
};

}  // namespace Tarrow
