/*
 * Runs one web request as a routine that checks once per frame whether the completion has filled a
 * shared slot. Success is flagged only after the subclass's ParseResponse has returned; every
 * other way out leaves isAvailable_ false and sets retrievingError_, so callers should read the
 * outcome after the routine has ended.
 */
#include "Tarrow/Modules/OnlineTime/OnlineTimeService.h"

#include <exception>
#include <optional>

#include "engine/Routine.h"
#include "engine/Wait.h"
#include "engine/World.h"
#include "platform/HttpStatus.h"
#include "platform/IHttpClient.h"

namespace Tarrow::Modules::OnlineTime {

Engine::Routine OnlineTimeService::DownloadAsync(Platform::IHttpClient* client) {
    isAvailable_ = false;
    if (!client) {
        retrievingError_ = "No HTTP client";
        co_return;
    }
    // Shared with the completion, which may come after this routine has gone.
    auto answer = std::make_shared<std::optional<Platform::HttpResult>>();
    client->Get(Url(), [answer](const Platform::HttpResult& result) { *answer = result; });
    Engine::World* world = Engine::World::Current();
    // Unscaled time keeps the limit independent of the game's time scale: a request made at 100 s
    // is given up at the first check at or after 120 s.
    const double deadline = world ? world->GetTime().UnscaledTime() + kRequestDeadlineSeconds : 0;
    while (!answer->has_value()) {
        if (world && world->GetTime().UnscaledTime() >= deadline) {
            retrievingError_ = "No answer within " + std::to_string(static_cast<int>(kRequestDeadlineSeconds)) + " s";
            co_return;
        }
        co_await Engine::Wait::NextFrame();
    }
    const Platform::HttpResult& result = **answer;
    if (!result.Error.empty()) {
        retrievingError_ = result.Error;
        co_return;
    }
    if (result.Status < 200 || result.Status >= 300) {
        retrievingError_ = Platform::HttpStatus::Name(result.Status);
        co_return;
    }
    try {
        // Cleared first so an earlier failure's text does not survive a success; a throw below
        // fills it again.
        retrievingError_.clear();
        ParseResponse(result.Body);
        isAvailable_ = true;
    } catch (const std::exception& error) {
        retrievingError_ = error.what();
    }
}

}  // namespace Tarrow::Modules::OnlineTime
