#pragma once
// The ads page's footer tab: show, hide and place the footer, drop its bans, its events, id and bans.

#include <string>

#include "Tarrow/Modules/Advertisement/DebugPages/AAdsDebugPageData.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

class FooterAdDebugPageData : public AAdsDebugPageData {
public:
    using AAdsDebugPageData::AAdsDebugPageData;

    std::string Name() const override { return "Footer"; }
    void PopulatePage() override;
    std::string CommonlyNeededInfo() override;
    std::string UnitIdsText() const;
};

}  // namespace Tarrow::Modules::Advertisement::DebugPages
