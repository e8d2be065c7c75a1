/*
 * Forwards each notice or question to the dialog behind the handle, which is looked up again on
 * every call, so a dialog that has gone away is noticed at the time of the request. Callbacks are
 * moved into the dialog, which runs them later.
 */
#include "screens/dialogs/FallbackNativePopups.h"

#include "Tarrow/Logging/Debug.h"

namespace Hearts {

void FallbackNativePopups::Question(const std::string& title, const std::string& message,
                                    const std::string& positiveButtonText, std::function<void()> onPositiveButtonClicked,
                                    const std::string& negativeButtonText,
                                    std::function<void()> onNegativeButtonClicked) {
    auto* shown = dialog.Get();
    if (!shown) {
        Tarrow::Debug::LogError("FallbackNativePopups: no dialog for the question \"" + message + "\"");
        // Neither callback runs on this path, so a caller waiting for an answer gets none.
        return;
    }
    shown->Question(title, message, positiveButtonText, std::move(onPositiveButtonClicked), negativeButtonText,
                    std::move(onNegativeButtonClicked));
}

void FallbackNativePopups::Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                                  std::function<void()> onButtonClicked) {
    // Same lookup and same outcome as for a question: without a dialog the button's action is not
    // run.
    auto* shown = dialog.Get();
    if (!shown) {
        Tarrow::Debug::LogError("FallbackNativePopups: no dialog for the notice \"" + message + "\"");
        return;
    }
    shown->Notify(title, message, buttonText, std::move(onButtonClicked));
}

}  // namespace Hearts
