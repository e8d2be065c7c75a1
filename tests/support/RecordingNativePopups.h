#pragma once
// Native dialogs that only record what they were asked to show and keep the last buttons' actions.

#include <functional>
#include <string>
#include <vector>

#include "Tarrow/Modules/NativePopups/INativePopups.h"

class RecordingNativePopups final : public Tarrow::Modules::NativePopups::INativePopups {
public:
    // "title | message | button" for a notice, "title | message | positive | negative" for a question.
    std::vector<std::string> Lines;
    std::vector<std::string> Messages;
    Action Positive;
    Action Negative;

    void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                Action onButtonClicked) override {
        Lines.push_back(title + " | " + message + " | " + buttonText);
        Messages.push_back(message);
        Positive = std::move(onButtonClicked);
        Negative = nullptr;
    }
    void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                  Action onPositiveButtonClicked, const std::string& negativeButtonText,
                  Action onNegativeButtonClicked) override {
        Lines.push_back(title + " | " + message + " | " + positiveButtonText + " | " + negativeButtonText);
        Messages.push_back(message);
        Positive = std::move(onPositiveButtonClicked);
        Negative = std::move(onNegativeButtonClicked);
    }
};
