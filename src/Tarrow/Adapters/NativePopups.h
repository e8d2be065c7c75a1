#pragma once
// The native notices as the screens call them, over whatever answers INativePopups; with nothing
// registered the request is logged and dropped.
#include <functional>
#include <string>

namespace Tarrow {

class NativePopups {
public:
    static constexpr const char* DefaultButton = "OK";

    static void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                       std::function<void()> onButton = nullptr);
    // No title, the button "OK", no action.
    static void Notify(const std::string& message);
    static void Question(const std::string& title, const std::string& message, const std::string& positiveText,
                         std::function<void()> onPositive, const std::string& negativeText,
                         std::function<void()> onNegative);
};

}  // namespace Tarrow
