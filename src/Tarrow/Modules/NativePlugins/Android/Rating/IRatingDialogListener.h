#pragma once
// The answers of the star dialog. Handlers get the listener as sender and run on the Java side's thread.

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/NativePlugins/Android/Rating/OnPositiveClickedEventArgs.h"
#include "Tarrow/Modules/NativePlugins/Android/Rating/OnRatingChangedEventArgs.h"

namespace Tarrow::Modules::NativePlugins::Android::Rating {

class IRatingDialogListener {
public:
    using PlainEvent = Event<const IRatingDialogListener&>;

    virtual ~IRatingDialogListener() = default;
    virtual Event<const IRatingDialogListener&, const OnRatingChangedEventArgs&>& OnRatingChanged() = 0;
    virtual PlainEvent& OnNegativeClicked() = 0;
    virtual PlainEvent& OnNeutralClicked() = 0;
    virtual Event<const IRatingDialogListener&, const OnPositiveClickedEventArgs&>& OnPositiveClicked() = 0;
    virtual PlainEvent& OnCancelClicked() = 0;
};

}  // namespace Tarrow::Modules::NativePlugins::Android::Rating
