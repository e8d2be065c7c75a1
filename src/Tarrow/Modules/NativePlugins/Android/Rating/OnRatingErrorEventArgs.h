#pragma once

namespace Tarrow::Modules::NativePlugins::Android::Rating {

// Made fresh for one callback.
struct OnRatingErrorEventArgs {
    int ReviewErrorCode = 0;  // the code the review flow reported
};

}  // namespace Tarrow::Modules::NativePlugins::Android::Rating
