#pragma once
// The three answers of a native alert. Handlers get the listener as sender and run on the Java side's
// thread: they hand their work to the main thread.

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::NativePlugins::Android::Alert {

class IAlertResponseListener {
public:
    using ResponseEvent = Event<const IAlertResponseListener&>;

    virtual ~IAlertResponseListener() = default;
    virtual ResponseEvent& OnPositiveResponse() = 0;
    virtual ResponseEvent& OnNegativeResponse() = 0;
    virtual ResponseEvent& OnNeutralResponse() = 0;
};

}  // namespace Tarrow::Modules::NativePlugins::Android::Alert
