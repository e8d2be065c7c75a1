#pragma once

namespace Tarrow::Modules::NativePlugins::Android::Rating {

// Made fresh for one callback.
struct OnRatingChangedEventArgs {
    int Rating = 0;  // the stars now chosen
};

}  // namespace Tarrow::Modules::NativePlugins::Android::Rating
