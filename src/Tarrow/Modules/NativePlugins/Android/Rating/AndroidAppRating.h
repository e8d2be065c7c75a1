#pragma once
// The maker's rating plug-in: the star dialog (its listener passed last), the in-app review flow and the
// dialog's close. The plug-in's object is made on first use and kept.

#include <memory>
#include <string>

#include "Tarrow/Modules/NativePlugins/Android/Rating/RatingDialogListener.h"
#include "Tarrow/Modules/NativePlugins/Android/Rating/ReviewFlowListener.h"

namespace Tarrow::Modules::NativePlugins::Android::Rating {

class AndroidAppRating {
public:
    static void ShowRatingDialog(const std::string& title, const std::string& message,
                                 const std::string& positiveButtonText, const std::string& negativeButtonText,
                                 const std::string& neutralButtonText,
                                 const std::shared_ptr<RatingDialogListener>& listener);
    static void ShowReviewFlow(const std::shared_ptr<ReviewFlowListener>& listener);
    static void CloseRatingDialog();
};

}  // namespace Tarrow::Modules::NativePlugins::Android::Rating
