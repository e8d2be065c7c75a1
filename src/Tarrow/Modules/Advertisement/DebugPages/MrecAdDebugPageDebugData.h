#pragma once
// The ads page's medium-rectangle tab: shows at a test position that the move buttons change (y counted
// from the bottom), at the top, bottom or middle, bans, statistics, events and the unit id.

#include <string>

#include "Tarrow/DebugMenu/Controls/TextControl.h"
#include "Tarrow/Modules/Advertisement/DebugPages/AAdsDebugPageData.h"
#include "engine/Handle.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

class MrecAdDebugPageDebugData : public AAdsDebugPageData {
public:
    static constexpr int MoveStep = 10;

    using AAdsDebugPageData::AAdsDebugPageData;

    std::string Name() const override { return "Mrec"; }
    void PopulatePage() override;
    // The "Mrec Tests" row follows the test position.
    void UpdateTab() override;
    // Hides the menu's medium-rectangle placeholder.
    void DisableTab() override;
    std::string CommonlyNeededInfo() override;
    std::string PositionText() const;
    int X() const { return _x; }
    int Y() const { return _y; }

private:
    int _x = 0;
    int _y = 0;
    Engine::Handle<DebugMenu::Controls::TextControl> _textControl;
};

}  // namespace Tarrow::Modules::Advertisement::DebugPages
