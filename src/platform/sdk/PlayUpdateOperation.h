#pragma once
// One asynchronous Play in-app update operation: not done until its answer arrives through the
// continuation queue, then either successful with a result or failed with an error code. Callers poll
// IsDone once a frame, as the real SDK's operations are awaited.

#include <optional>

#include "platform/sdk/PlayInAppUpdateTypes.h"

namespace Platform::Sdk {

template <class Result>
class PlayUpdateOperation {
public:
    bool IsDone() const { return done_; }
    bool IsSuccessful() const { return done_ && error_ == AppUpdateErrorCode::NoError; }
    AppUpdateErrorCode Error() const { return error_; }
    const std::optional<Result>& GetResult() const { return result_; }

    void Succeed(Result result) {
        result_ = std::move(result);
        error_ = AppUpdateErrorCode::NoError;
        done_ = true;
    }
    void Fail(AppUpdateErrorCode error) {
        error_ = error;
        done_ = true;
    }

private:
    bool done_ = false;
    AppUpdateErrorCode error_ = AppUpdateErrorCode::NoError;
    std::optional<Result> result_;
};

}  // namespace Platform::Sdk
