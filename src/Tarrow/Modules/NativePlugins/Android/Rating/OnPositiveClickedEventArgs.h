#pragma once

namespace Tarrow::Modules::NativePlugins::Android::Rating {

// Made fresh for one callback.
struct OnPositiveClickedEventArgs {
    int Rating = 0;  // the number of stars chosen
};

}  // namespace Tarrow::Modules::NativePlugins::Android::Rating
