/*
 * Works out an update's state afresh at each query from the time since construction, so no timer
 * runs and no progress is stored. With 10 s and outcome Failed it is Pending until 0.5 s,
 * Downloading until 5.5 s and then Failed, with the progress stopped at 0.5.
 */
#include "platform/sdk/PlayAppUpdateRequest.h"

#include <algorithm>

namespace Platform::Sdk {

PlayAppUpdateRequest::PlayAppUpdateRequest(AppUpdateType type, double downloadSeconds, AppUpdateStatus outcome,
                                           Now now)
    : type_(type), downloadSeconds_(std::max(0.0, downloadSeconds)), outcome_(outcome), now_(std::move(now)) {
    if (now_) start_ = now_();
}

double PlayAppUpdateRequest::Elapsed() const {
    if (!now_) return 0;
    return std::chrono::duration<double>(now_() - start_).count();
}

bool PlayAppUpdateRequest::Downloaded() const {
    return outcome_ == AppUpdateStatus::Downloaded || outcome_ == AppUpdateStatus::Installed;
}

double PlayAppUpdateRequest::DownloadTime() const {
    return Downloaded() ? downloadSeconds_ : downloadSeconds_ / 2;
}

AppUpdateStatus PlayAppUpdateRequest::Outcome() const {
    // An immediate flow installs by itself, so it ends one step further than a flexible one, which
    // stays Downloaded.
    if (type_ == AppUpdateType::Immediate && Downloaded()) return AppUpdateStatus::Installed;
    return outcome_;
}

bool PlayAppUpdateRequest::IsDone() const {
    return now_ && Elapsed() >= PendingSeconds + DownloadTime();
}

AppUpdateStatus PlayAppUpdateRequest::Status() const {
    if (IsDone()) return Outcome();
    return Elapsed() < PendingSeconds ? AppUpdateStatus::Pending : AppUpdateStatus::Downloading;
}

float PlayAppUpdateRequest::DownloadProgress() const {
    const double downloading = Elapsed() - PendingSeconds;
    if (downloading <= 0) return 0;
    // Keeps a download of zero seconds from dividing by zero below.
    if (downloadSeconds_ <= 0) return Downloaded() ? 1.0f : 0.0f;
    // Divided by the full length, not by DownloadTime(): a failed 10 s download stops at min(8, 5)
    // / 10 = 0.5.
    return static_cast<float>(std::min(downloading, DownloadTime()) / downloadSeconds_);
}

}  // namespace Platform::Sdk
