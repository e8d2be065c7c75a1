#pragma once
// Native dialogs answered by the table's own fallback dialog, so that screen tests can see and press the
// questions and notices their screens ask for.

#include <string>

#include "Tarrow/Modules/NativePopups/INativePopups.h"
#include "engine/Handle.h"
#include "screens/dialogs/UiFallbackDialog.h"

class DialogNativePopups final : public Tarrow::Modules::NativePopups::INativePopups {
public:
    explicit DialogNativePopups(Engine::Handle<Hearts::UiFallbackDialog> dialog) : dialog_(std::move(dialog)) {}

    void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                Action onButtonClicked) override {
        if (auto* shown = dialog_.Get()) shown->Notify(title, message, buttonText, std::move(onButtonClicked));
    }
    void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                  Action onPositiveButtonClicked, const std::string& negativeButtonText,
                  Action onNegativeButtonClicked) override {
        if (auto* shown = dialog_.Get())
            shown->Question(title, message, positiveButtonText, std::move(onPositiveButtonClicked), negativeButtonText,
                            std::move(onNegativeButtonClicked));
    }

private:
    Engine::Handle<Hearts::UiFallbackDialog> dialog_;
};
