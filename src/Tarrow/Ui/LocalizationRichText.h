#pragma once
// A library rich-text label; the label is looked up at each write.

#include "Tarrow/Ui/LocalizationTextBase.h"

namespace Tarrow {

class LocalizationRichText : public LocalizationTextBase {
    ENGINE_TYPE_NAME("Tarrow.LocalizationRichText")

public:
    void UpdateComponentText(const std::string& localisedText) override { WriteLabel(localisedText, true); }
};

}  // namespace Tarrow
