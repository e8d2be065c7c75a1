#pragma once
// A library plain label; the label is looked up at each write.

#include "localization/Components/LocalizationTextBase.h"

namespace Tarrow {

class LocalizationText : public LocalizationTextBase {
    ENGINE_TYPE_NAME("Tarrow.LocalizationText")

public:
    void UpdateComponentText(const std::string& localisedText) override { WriteLabel(localisedText, false); }
};

}  // namespace Tarrow
