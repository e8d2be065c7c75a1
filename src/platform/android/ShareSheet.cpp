/*
 * Journals each share request and answers it with the result scripted for its target. The result
 * is looked up during the call, so a later SetResult doesn't change an answer already posted.
 * Clear empties the journal but leaves the scripted results in place.
 */
#include "platform/android/ShareSheet.h"

#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"

namespace Platform::Android {

void ShareSheet::Share(Request request, Callback callback) {
    // A missing target and an empty one use the same key, the chooser's.
    const std::string target = request.Target.value_or("");
    Result result = Result::Shared;
    {
        std::lock_guard lock(mutex_);
        if (const auto found = results_.find(target); found != results_.end()) result = found->second;
        requests_.push_back(request);
    }
    LogSink::Instance().Info("Share sheet: " + (target.empty() ? std::string("chooser") : target) + " \"" +
                             request.Text + "\"" + (request.File.empty() ? "" : " with " + request.File));
    if (!callback) return;
    // Posted after the lock is released, so the callback may itself use the share sheet.
    MainThreadQueue::Instance().Post(
        [callback = std::move(callback), result, target] { callback(result, target); });
}

std::vector<ShareSheet::Request> ShareSheet::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void ShareSheet::Clear() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void ShareSheet::SetResult(const std::string& target, std::optional<Result> result) {
    std::lock_guard lock(mutex_);
    if (result)
        results_[target] = *result;
    else
        results_.erase(target);
}

}  // namespace Platform::Android
