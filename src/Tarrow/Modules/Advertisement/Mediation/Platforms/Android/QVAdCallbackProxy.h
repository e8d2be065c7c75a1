#pragma once
// The game side of the library's IQVAdCallback: Java calls its methods by name on the library's
// callback thread; each logs its line under the proxy's tag and raises its event there, on that thread.
// A null text from Java arrives as an empty one; the precision of a paid event is only logged.

#include <cstdint>
#include <string>
#include <string_view>

#include "Tarrow/Events/Event.h"
#include "platform/android/AndroidJavaProxy.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android {

class QVAdCallbackProxy : public Platform::Android::AndroidJavaProxy {
protected:
    QVAdCallbackProxy(std::string interfaceName, std::string logTag)
        : AndroidJavaProxy(std::move(interfaceName)), logTag_(std::move(logTag)) {}

    Platform::Android::JavaValue Invoke(std::string_view method,
                                        const Platform::Android::JavaArgs& arguments) override;
    // What onAdClosed does, also for a close the proxy reports itself.
    void AdClosed();
    void ClearAdEvents();
    void LogCallback(std::string_view line) const;
    // A String argument of a callback; null reads as "".
    static std::string TextOf(const Platform::Android::JavaValue& value);

    Event<> loaded_;
    Event<std::string> failedToLoad_;
    Event<std::int64_t, std::string> paid_;
    Event<> closed_;
    Event<> opening_;
    Event<> clicked_;
    Event<> impressionRecorded_;

private:
    std::string logTag_;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Android
