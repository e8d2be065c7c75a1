/*
 * Hands each static call to whatever implementation the service slot holds at that moment.
 * Filled() reads the slot on every call and nothing is cached here, so filling the slot late is
 * enough for later calls to work.
 */
#include "Tarrow/Modules/NativePopups/NativePopups.h"

#include "Tarrow/Framework/ModuleNotInitializedException.h"

namespace Tarrow::Modules::NativePopups {

// The reference is borrowed from the slot's shared object: use it at once, do not store it.
INativePopups& NativePopups::Filled() {
    const auto& popups = Instance();
    if (!popups) throw ModuleNotInitializedException("Tarrow.Modules.NativePopups.INativePopups");
    return *popups;
}

void NativePopups::Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                          Action onButtonClicked) {
    Filled().Notify(title, message, buttonText, std::move(onButtonClicked));
}

void NativePopups::Notify(const std::string& message) {
    // emptyCall is a callable that does nothing, not an empty std::function, so an implementation
    // can invoke it without a check.
    Filled().Notify("", message, DefaultButtonText, emptyCall);
}

void NativePopups::Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                            Action onPositiveButtonClicked, const std::string& negativeButtonText,
                            Action onNegativeButtonClicked) {
    Filled().Question(title, message, positiveButtonText, std::move(onPositiveButtonClicked), negativeButtonText,
                      std::move(onNegativeButtonClicked));
}

}  // namespace Tarrow::Modules::NativePopups
