#pragma once
// A started Play update flow on the desktop. Its course is worked out from the virtual clock: Pending
// for a moment, then Downloading with the progress rising to 1 over the scripted time, then done with
// the scripted outcome (an immediate flow's download ends installed). A failed or cancelled download
// stops half way. Without a clock time stands still and the request stays pending.

#include <chrono>
#include <functional>

#include "platform/sdk/PlayInAppUpdateTypes.h"

namespace Platform::Sdk {

class PlayAppUpdateRequest {
public:
    using Now = std::function<std::chrono::nanoseconds()>;

    static constexpr double PendingSeconds = 0.5;

    PlayAppUpdateRequest(AppUpdateType type, double downloadSeconds, AppUpdateStatus outcome, Now now);

    AppUpdateType Type() const { return type_; }
    bool IsDone() const;
    AppUpdateStatus Status() const;
    float DownloadProgress() const;

private:
    double Elapsed() const;
    // Seconds of downloading until the outcome.
    double DownloadTime() const;
    AppUpdateStatus Outcome() const;
    bool Downloaded() const;

    AppUpdateType type_;
    double downloadSeconds_;
    AppUpdateStatus outcome_;
    Now now_;
    std::chrono::nanoseconds start_{0};
};

}  // namespace Platform::Sdk
