#pragma once
// Native one-button notices and two-button questions, as the operating system draws them. A button's
// action runs on the main thread after the dialog has closed; an empty action only closes it.

#include <functional>
#include <string>

namespace Tarrow::Modules::NativePopups {

class INativePopups {
public:
    using Action = std::function<void()>;

    virtual ~INativePopups() = default;
    virtual void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                        Action onButtonClicked) = 0;
    virtual void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                          Action onPositiveButtonClicked, const std::string& negativeButtonText,
                          Action onNegativeButtonClicked) = 0;
};

}  // namespace Tarrow::Modules::NativePopups
