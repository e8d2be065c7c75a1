#pragma once
// The ads page's first tab: dummy revenue, the blocker's debug tint, the ad-timers overlay, the module's
// mediation, permissions, statistics, pacing and the ad-test-device switch.

#include <cstdint>
#include <string>

#include "Tarrow/Modules/Advertisement/DebugPages/AAdsDebugPageData.h"
#include "Tarrow/Modules/Advertisement/Mediation/TimerDebugger.h"
#include "Tarrow/Modules/Advertisement/Ui/BlockerActivator.h"
#include "engine/Handle.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

class GeneralAdsDebugPageData : public AAdsDebugPageData {
public:
    using AAdsDebugPageData::AAdsDebugPageData;

    std::string Name() const override { return "General"; }
    void PopulatePage() override;
    // Mirrors the blocker's visible flag, so the toggle starts at it whenever the tab is built.
    void UpdateTab() override;

    // A paid event as a real one raises it: rewarded, US dollars, adapter "dummy".
    static void SendDummyLtvEvent(std::int64_t micros);

    std::string GetInfo() const;
    static std::string PermissionsText();
    std::string StatsText() const;
    static std::string ConfigsText();
    std::string TestDeviceText() const;
    void SwitchTestDeviceStatus() const;
    void SetTimersShown(bool shown);
    Mediation::TimerDebugger* Timers() const { return _timerDebugger.Get(); }

private:
    Ui::BlockerActivator* Blocker();

    Engine::Handle<Ui::BlockerActivator> _blocker;
    bool _isBlockerVisible = false;
    Engine::Handle<Mediation::TimerDebugger> _timerDebugger;
};

}  // namespace Tarrow::Modules::Advertisement::DebugPages
