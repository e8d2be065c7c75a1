#pragma once
// A library plain label; the label is looked up at each write.

#include "Tarrow/Ui/LocalizationTextBase.h"

namespace Tarrow {

class LocalizationText : public LocalizationTextBase {
    ENGINE_TYPE_NAME("Tarrow.LocalizationText")

public:
    void UpdateComponentText(const std::string& localisedText) override { WriteLabel(localisedText, false); }
};

}  // namespace Tarrow
