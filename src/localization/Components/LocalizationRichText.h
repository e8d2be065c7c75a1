#pragma once
// A library rich-text label; the label is looked up at each write.

#include "localization/Components/LocalizationTextBase.h"

namespace Tarrow {

class LocalizationRichText : public LocalizationTextBase {
    ENGINE_TYPE_NAME("Tarrow.LocalizationRichText")

public:
    void UpdateComponentText(const std::string& localisedText) override { WriteLabel(localisedText, true); }
};

}  // namespace Tarrow
