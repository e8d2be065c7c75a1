#pragma once
// The dialogs drawn with the immediate-mode fallback dialog, for tools and tests; the factory never
// picks it.

#include "Tarrow/Modules/NativePopups/INativePopups.h"

namespace Tarrow::Modules::NativePopups {

class NativePopupsEditor final : public INativePopups {
public:
    void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                Action onButtonClicked) override;
    void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                  Action onPositiveButtonClicked, const std::string& negativeButtonText,
                  Action onNegativeButtonClicked) override;
};

}  // namespace Tarrow::Modules::NativePopups
