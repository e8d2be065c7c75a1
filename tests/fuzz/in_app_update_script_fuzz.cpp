// The Play stand-in's script file, <data>/sdk/in-app-update.json: either refused, or a script whose
// download takes a bounded time and whose request reports a progress between 0 and 1 all along.

#include <cmath>
#include <cstdlib>

#include "FuzzInput.h"
#include "platform/sdk/PlayInAppUpdates.h"

namespace {

using namespace Platform::Sdk;

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    PlayInAppUpdates::ScriptedUpdate update;
    try {
        update = PlayInAppUpdates::ParseScript(input.Bytes());
    } catch (const std::exception&) {
        return 0;
    }
    Require(std::isfinite(update.DownloadSeconds) && update.DownloadSeconds >= 0 && update.DownloadSeconds <= 86'400);
    std::chrono::nanoseconds now{0};
    for (auto type : {AppUpdateType::Flexible, AppUpdateType::Immediate}) {
        now = {};
        PlayAppUpdateRequest request(type, update.DownloadSeconds, update.DownloadOutcome, [&now] { return now; });
        for (double seconds : {0.0, 0.25, 1.0, 60.0, 90'000.0}) {
            now = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
            const float progress = request.DownloadProgress();
            Require(progress >= 0 && progress <= 1);
        }
        Require(request.IsDone());
    }
    return 0;
}
