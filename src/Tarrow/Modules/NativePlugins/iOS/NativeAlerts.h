#pragma once
// The iOS alert plug-in's entry points; this build has no iOS side, so they do nothing and nothing
// answers.

#include <functional>
#include <string>

namespace Tarrow::Modules::NativePlugins::iOS {

class NativeAlerts {
public:
    using Callback = std::function<void()>;

    static void Initialize() {}
    static void ShowAlert(const std::string&, const std::string&, const std::string&) {}
    static void ShowQuestion(const std::string&, const std::string&, const std::string&, const std::string&) {}

    static inline Callback OnPositiveResponseCallback;
    static inline Callback OnNegativeResponseCallback;
    static void PositiveResponseImpl() {
        if (OnPositiveResponseCallback) OnPositiveResponseCallback();
    }
    static void NegativeResponseImpl() {
        if (OnNegativeResponseCallback) OnNegativeResponseCallback();
    }
};

}  // namespace Tarrow::Modules::NativePlugins::iOS
