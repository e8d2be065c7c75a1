#pragma once
// The native dialogs through the maker's Java alert plug-in: a fresh dialog and listener per request.
// The plug-in answers on its own thread; the button's action is handed to the main thread from there.

#include "Tarrow/Modules/NativePopups/INativePopups.h"

namespace Tarrow::Modules::NativePopups {

class NativePopupsAndroid final : public INativePopups {
public:
    void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                Action onButtonClicked) override;
    void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                  Action onPositiveButtonClicked, const std::string& negativeButtonText,
                  Action onNegativeButtonClicked) override;
};

}  // namespace Tarrow::Modules::NativePopups
