#pragma once
// The outcome of the in-app review flow, raised on the Java side's thread.

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/NativePlugins/Android/Rating/OnRatingErrorEventArgs.h"

namespace Tarrow::Modules::NativePlugins::Android::Rating {

class IReviewFlowListener {
public:
    using PlainEvent = Event<const IReviewFlowListener&>;

    virtual ~IReviewFlowListener() = default;
    virtual PlainEvent& OnRatingFinished() = 0;
    virtual Event<const IReviewFlowListener&, const OnRatingErrorEventArgs&>& OnRatingError() = 0;
    virtual PlainEvent& OnNoAppStoreInstalled() = 0;
};

}  // namespace Tarrow::Modules::NativePlugins::Android::Rating
