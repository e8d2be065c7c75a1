/*
 * Bans the banner from the moment the handler is constructed, then polls until the footer reports
 * itself available and lifts the ban.
 */
#include "Tarrow/Modules/Advertisement/Bans/StartupFooterLoadBanHandler.h"

#include <utility>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "engine/Async.h"
#include "engine/World.h"

namespace Tarrow::Modules::Advertisement::Common {

StartupFooterLoadBanHandler::StartupFooterLoadBanHandler()
    : _tempBan(std::make_shared<const AdVisibilityBan>(BanReason)) {
    AdVisibilityBanManager::AddBan(QVAdType::Banner, *_tempBan);
}

Engine::Task<> StartupFooterLoadBanHandler::HandleFooterBan(std::function<bool()> isFooterAvailable) {
    // Passes shared ownership into the coroutine, so the ban outlives the handler if that goes
    // during the wait.
    return LiftWhenLoaded(_tempBan, std::move(isFooterAvailable));
}

Engine::Task<> StartupFooterLoadBanHandler::LiftWhenLoaded(std::shared_ptr<const AdVisibilityBan> ban,
                                                           std::function<bool()> isFooterAvailable) {
    // An empty callback counts as not available and keeps the ban. A footer that is available at
    // the first check skips the delay altogether.
    while (!isFooterAvailable || !isFooterAvailable()) {
        // Without a frame loop no time passes: the checks would never end.
        if (!Engine::World::Current()) {
            Debug::LogError("[Ads] The footer's initial load ban waits for a running world; it stays");
            co_return;
        }
        co_await Engine::Delay(CheckIntervalMs);
    }
    AdVisibilityBanManager::RemoveBan(QVAdType::Banner, *ban);
}

}  // namespace Tarrow::Modules::Advertisement::Common
