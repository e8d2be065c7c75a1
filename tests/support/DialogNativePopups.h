#pragma once
// Native dialogs answered by the table's own in-game stand-ins, so that screen tests can see and press
// the questions and notices their screens ask for.

#include <string>

#include "Tarrow/Modules/NativePopups/INativePopups.h"
#include "screens/dialogs/UiQVLibWrapperPopupFake.h"
#include "screens/dialogs/UiQVLibWrapperPopupQuestionFake.h"

class DialogNativePopups final : public Tarrow::Modules::NativePopups::INativePopups {
public:
    void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                Action onButtonClicked) override {
        if (auto* shown = Hearts::UiQVLibWrapperPopupFake::Instance())
            shown->Show(title, message, buttonText, std::move(onButtonClicked));
    }
    void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                  Action onPositiveButtonClicked, const std::string& negativeButtonText,
                  Action onNegativeButtonClicked) override {
        if (auto* shown = Hearts::UiQVLibWrapperPopupQuestionFake::Instance())
            shown->Show(title, message, positiveButtonText, std::move(onPositiveButtonClicked), negativeButtonText,
                        std::move(onNegativeButtonClicked));
    }
};
