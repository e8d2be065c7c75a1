#pragma once
// Every caller's way to the native dialogs: forwards to the implementation that start-up put in the slot.
// Before that the call raises ModuleNotInitializedException, which a caller with a dialog of its own
// catches.

#include <string>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/NativePopups/INativePopups.h"

namespace Tarrow::Modules::NativePopups {

class NativePopups : public ServiceLocator<INativePopups> {
public:
    using Action = INativePopups::Action;

    static constexpr const char* DefaultButtonText = "OK";
    static inline const Action emptyCall = [] {};

    NativePopups() = delete;

    static void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                       Action onButtonClicked);
    // No title, the button "OK", nothing run.
    static void Notify(const std::string& message);
    static void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                         Action onPositiveButtonClicked, const std::string& negativeButtonText,
                         Action onNegativeButtonClicked);

private:
    static INativePopups& Filled();
};

}  // namespace Tarrow::Modules::NativePopups
