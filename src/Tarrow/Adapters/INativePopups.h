#pragma once
// ADAPTER, until the device-service plug-ins land: the native one-button notice and two-button question,
// reached through ServiceLocator<INativePopups>. Pressing a button closes it and runs that button's
// callback on the main thread.

#include <functional>
#include <string>

namespace Tarrow {

class INativePopups {
public:
    virtual ~INativePopups() = default;
    virtual void Question(const std::string& title, const std::string& message,
                          const std::string& positiveButtonText,
                          std::function<void()> onPositiveButtonClicked,
                          const std::string& negativeButtonText,
                          std::function<void()> onNegativeButtonClicked) = 0;
    // A one-button notice. Answerers without one drop it.
    virtual void Notify(const std::string& /*title*/, const std::string& /*message*/,
                        const std::string& /*buttonText*/, std::function<void()> /*onButtonClicked*/) {}
};

}  // namespace Tarrow
