#pragma once
// The iOS rating plug-in's entry point; empty in this build.

namespace Tarrow::Modules::NativePlugins::iOS {

class NativeRating {
public:
    static void ShowRatingPopup() {}
};

}  // namespace Tarrow::Modules::NativePlugins::iOS
