#pragma once
// Keeps the footer hidden from the ad set-up until a footer ad has loaded. Making one adds its ban
// "Initial Load Ban" on the footer; HandleFooterBan checks every 100 ms of real time, with no time limit,
// whether the footer has an ad and then lifts the ban. The wait holds the ban itself, so it may outlive
// the handler; a ban nobody holds any more leaves the registry.

#include <functional>
#include <memory>

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBan.h"
#include "engine/Task.h"

namespace Tarrow::Modules::Advertisement::Common {

class StartupFooterLoadBanHandler {
public:
    static constexpr const char* BanReason = "Initial Load Ban";
    static constexpr int CheckIntervalMs = 100;

    StartupFooterLoadBanHandler();

    // `isFooterAvailable` answers whether the footer's current unit has a loaded ad (the footer wrapper's
    // IsAvailable); it is asked again at every check, so it follows unit changes.
    Engine::Task<> HandleFooterBan(std::function<bool()> isFooterAvailable);

    const AdVisibilityBan& TempBan() const { return *_tempBan; }

private:
    static Engine::Task<> LiftWhenLoaded(std::shared_ptr<const AdVisibilityBan> ban,
                                         std::function<bool()> isFooterAvailable);

    std::shared_ptr<const AdVisibilityBan> _tempBan;
};

}  // namespace Tarrow::Modules::Advertisement::Common
