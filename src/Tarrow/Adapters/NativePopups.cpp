/*
 * Forwards notices and questions to the INativePopups registered in the ServiceLocator. The lookup
 * is repeated on each call, so a service registered later answers the next request. The
 * one-argument Notify goes through the four-argument one and so shares its handling of an empty
 * locator.
 */
#include "Tarrow/Adapters/NativePopups.h"

#include "Tarrow/Adapters/INativePopups.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"

namespace Tarrow {

void NativePopups::Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                          std::function<void()> onButton) {
    const auto& popups = ServiceLocator<INativePopups>::Instance();
    if (!popups) {
        Debug::LogError("NativePopups: no notice to show \"" + message + "\" with");
        // The callback is dropped without being called, so a caller must not rely on onButton to
        // continue its flow.
        return;
    }
    popups->Notify(title, message, buttonText, std::move(onButton));
}

void NativePopups::Notify(const std::string& message) {
    Notify("", message, DefaultButton, nullptr);
}

void NativePopups::Question(const std::string& title, const std::string& message, const std::string& positiveText,
                            std::function<void()> onPositive, const std::string& negativeText,
                            std::function<void()> onNegative) {
    const auto& popups = ServiceLocator<INativePopups>::Instance();
    if (!popups) {
        Debug::LogError("NativePopups: no question to ask \"" + message + "\" with");
        return;
    }
    popups->Question(title, message, positiveText, std::move(onPositive), negativeText, std::move(onNegative));
}

}  // namespace Tarrow
